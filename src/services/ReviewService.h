#pragma once
#include <functional>

#include "services/ServiceLog.h"
#include "services/TaskOutcome.h"

namespace services {

// The in-app review service: a review flow is requested, then launched; both can fail.
class ReviewService {
 public:
  struct Script {
    TaskOutcome request = TaskOutcome::Completed;
    TaskOutcome launch = TaskOutcome::Completed;
  };

  ReviewService() : log_("review") {}

  static ReviewService& Instance();

  // Main thread; `then` runs on the main thread in a later frame.
  void RequestReviewFlow(std::function<void(TaskOutcome)> then);
  void LaunchReviewFlow(std::function<void(TaskOutcome)> then);

  Script script;
  ServiceLog& log() { return log_; }

 private:
  ServiceLog log_;
};

}  // namespace services
