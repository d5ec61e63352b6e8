/*
 * Steps the frame loop by a stored frame time, which starts at the 1/60 s default and returns to
 * it when the static-state reset registered on first use runs.
 */
#include "engine/scene/Runtime.h"

#include "engine/core/StaticState.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

struct RuntimeState {
  RuntimeState() {
    StaticState::Register([] { Runtime::Reset(); });
  }
  float frameTime = Runtime::kDefaultFrameTime;
};

RuntimeState& state() {
  static RuntimeState s;
  return s;
}

}  // namespace

void Runtime::Step() { FrameLoop::RunFrame(state().frameTime); }

void Runtime::Run(int frames) {
  // A zero or negative count runs no frame.
  for (int i = 0; i < frames; ++i) Step();
}

void Runtime::SetFrameTime(float seconds) { state().frameTime = seconds; }
float Runtime::frameTime() { return state().frameTime; }
void Runtime::Reset() { state().frameTime = kDefaultFrameTime; }

}  // namespace engine
