#pragma once
#include <string>
#include <vector>

class LongPlayAds;

// The revive offers of a match, watched frame by frame: a rewarded ad asked for while an offer is
// shown is the offer's. One that fails must leave the offer up, not taken, and the coins as they
// were; by the match's end the offers taken must be as many as their ads that paid.
class ReviveAdCheck {
 public:
  explicit ReviveAdCheck(const LongPlayAds& ads);

  // After each frame of the match.
  void Step();
  // Once the match is over, with how many offers the player took.
  void Finish(int taken);

  int failedAds() const { return failedAds_; }
  // One line for each offer that a failed ad revived or paid, and for a count that does not add up.
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  const LongPlayAds& ads_;
  int asked_;
  int failed_;
  int coins_;
  bool offerShown_ = false;
  int paidAds_ = 0;
  int failedAds_ = 0;
  std::vector<std::string> faults_;
};
