#pragma once
#include <cstdint>
#include <random>

#include "RunnerRewardAds.h"

// The long play's rewarded ads: most pay out as soon as they are asked for; a share of them fail,
// drawn from the seed, as the network's failed or unfilled ad does.
class LongPlayAds : public RunnerRewardAds {
 public:
  LongPlayAds(std::uint32_t seed, float failShare);

  // From now on this share of the ads fail (0 none, 1 all).
  void SetFailShare(float share) { failShare_ = share; }

 protected:
  bool Fails() override;

 private:
  std::mt19937 random_;
  float failShare_;
};
