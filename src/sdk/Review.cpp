/*
 * Runs the in-app review as a sequence: request a flow, wait for the answer, launch it, wait
 * again. The state shared between the steps is the service pointer and a flag saying that a
 * requested flow is ready. Service callbacks only fill a shared optional, which the sequence
 * polls.
 */
#include "sdk/Review.h"

#include <memory>
#include <optional>

#include "engine/core/StaticState.h"
#include "engine/platform/Application.h"
#include "engine/scene/WaitUntil.h"
#include "sdk/MainThreadExecuter.h"
#include "sdk/SdkTools.h"
#include "services/ReviewService.h"

namespace HxSDK {

namespace {

using Answer = std::shared_ptr<std::optional<services::TaskOutcome>>;

// The service answers through a callback; the sequence waits for it to have been called.
std::function<void(services::TaskOutcome)> Into(const Answer& answer) {
  // The callback co-owns the slot, so an answer that comes after the sequence has ended still has
  // somewhere to be written.
  return [answer](services::TaskOutcome outcome) { *answer = outcome; };
}

}  // namespace

Review::State& Review::state() {
  static State* const made = [] {
    auto* s = new State();
    engine::StaticState::Register([s] { *s = State(); });
    return s;
  }();
  return *made;
}

void Review::ShowReview() {
  if (auto host = MainThreadExecuter::Instance()) host->StartSequence(ReviewFlow());
}

void Review::DirectlyOpen() { SdkTools::OpenGooglePlay(engine::Application::identifier()); }

engine::Sequence Review::ReviewFlow() {
  if (!state().reviewInfo) co_await RequestStep();
  // A failed request has already opened the store page in RequestStep, so the flow ends here
  // without opening it twice.
  if (!state().reviewInfo) co_return;
  const Answer launched = std::make_shared<std::optional<services::TaskOutcome>>();
  state().manager->LaunchReviewFlow(Into(launched));
  const auto answered = [launched] { return launched->has_value(); };
  co_await engine::WaitUntil(answered);
  // Every rating request asks the service anew.
  state().reviewInfo = false;
  // The first star reaches the shared slot, the second its outcome, which is present because the
  // wait above ends only once it is.
  if (**launched != services::TaskOutcome::Completed) DirectlyOpen();
}

engine::Sequence Review::RequestStep() {
  if (!state().manager) state().manager = &services::ReviewService::Instance();
  const Answer requested = std::make_shared<std::optional<services::TaskOutcome>>();
  state().manager->RequestReviewFlow(Into(requested));
  const auto answered = [requested] { return requested->has_value(); };
  co_await engine::WaitUntil(answered);
  if (**requested == services::TaskOutcome::Completed) {
    state().reviewInfo = true;
  } else {
    DirectlyOpen();
  }
}

}  // namespace HxSDK
