#pragma once
#include "engine/scene/Sequence.h"

namespace services {
class ReviewService;
}

namespace HxSDK {

// The in-app review's two steps; any failure opens the game's store page instead.
class Review {
 public:
  // Runs on the executer, so the flow outlives a scene change.
  static void ShowReview();
  static void DirectlyOpen();

 private:
  struct State {
    services::ReviewService* manager = nullptr;  // made on first use, kept for the run
    bool reviewInfo = false;                     // a requested flow not launched yet
  };
  static State& state();
  static engine::Sequence ReviewFlow();
  static engine::Sequence RequestStep();
};

}  // namespace HxSDK
