/*
 * Logs each review call and answers it in a later frame with an outcome copied from the script at
 * the time of the call. The two steps are independent here: a launch does not check that a request
 * came before it.
 */
#include "services/ReviewService.h"

#include <utility>

#include "services/ServiceHost.h"
#include "services/StandIn.h"

namespace services {

ReviewService& ReviewService::Instance() { return StandIn<ReviewService>(); }

void ReviewService::RequestReviewFlow(std::function<void(TaskOutcome)> then) {
  log_.Record("call", "RequestReviewFlow");
  ServiceHost::Later(0.0f, [then = std::move(then), outcome = script.request] {
    if (then) then(outcome);
  });
}

void ReviewService::LaunchReviewFlow(std::function<void(TaskOutcome)> then) {
  log_.Record("call", "LaunchReviewFlow");
  ServiceHost::Later(0.0f, [then = std::move(then), outcome = script.launch] {
    if (then) then(outcome);
  });
}

}  // namespace services
