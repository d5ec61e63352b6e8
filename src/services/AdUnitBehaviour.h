#pragma once
#include <string>
#include <vector>

namespace services {

// How the mediation network answers for one ad unit.
struct AdUnitBehaviour {
  float fillRate = 1.0f;                            // share of loads that fill, 0 to 1
  float latencySeconds = 1.0f;                      // real time from a load request to its answer
  std::vector<std::string> failures = {"No Fill"};  // load-failure texts, used in turn
  bool answers = true;                              // false: loads never answer
  bool displays = true;                             // false: every show fails to display
  bool showAnswers = true;                          // false: a show stalls and reports nothing
  float showSeconds = 5.0f;  // a full-screen ad's length; it closes itself at the end
  // How long the viewer stays, when shorter than the ad: a rewarded ad closed early pays nothing.
  float watchSeconds = -1.0f;
  double revenue = 0.002;
  std::string network = "StandInNetwork";
};

// One scripted answer to a load, for tests that need an exact order of outcomes.
struct AdLoadStep {
  enum class Kind { Fill, Fail, Silent };
  Kind kind = Kind::Fill;
  float latencySeconds = 0.5f;
  std::string error = "No Fill";

  static AdLoadStep Fill(float latency = 0.5f) { return {Kind::Fill, latency, ""}; }
  static AdLoadStep Fail(float latency = 0.5f, std::string error = "No Fill") {
    return {Kind::Fail, latency, std::move(error)};
  }
  static AdLoadStep Silent() { return {Kind::Silent, 0.0f, ""}; }
};

}  // namespace services
