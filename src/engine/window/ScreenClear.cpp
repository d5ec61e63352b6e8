/*
 * Holds one pending flag and a running count: several requests before a take merge into a single
 * true, while the count keeps them all.
 */
#include "engine/window/ScreenClear.h"

#include "engine/core/StaticState.h"

namespace engine {

namespace {

struct State {
  bool pending = false;
  int requests = 0;
};

State& state() {
  static State s;
  // Registers the reset once, on first use.
  static const bool registered = [] {
    StaticState::Register([] { state() = State{}; });
    return true;
  }();
  (void)registered;
  return s;
}

}  // namespace

void ScreenClear::ToBlack() {
  state().pending = true;
  ++state().requests;
}

bool ScreenClear::TakeRequest() {
  const bool pending = state().pending;
  state().pending = false;
  return pending;
}

int ScreenClear::requestCount() { return state().requests; }

}  // namespace engine
