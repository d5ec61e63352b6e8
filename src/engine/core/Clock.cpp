/*
 * Holds the current clock in a function-local static, made on first use, and registers a callback
 * that puts a SystemClock back.
 */
#include "engine/core/Clock.h"

#include "engine/core/StaticState.h"
#include "engine/core/SystemClock.h"

namespace engine {
namespace {

std::shared_ptr<Clock>& installed() {
  static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
  return clock;
}

// The comma gives the constant a value, so registration runs during static initialization.
const bool registered = (StaticState::Register([] { Clock::Install(nullptr); }), true);

}  // namespace

Clock& Clock::Current() { return *installed(); }

void Clock::Install(std::shared_ptr<Clock> clock) {
  installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

}  // namespace engine
