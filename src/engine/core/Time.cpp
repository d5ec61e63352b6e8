/*
 * Keeps the game's clocks in one shared state that the frame loop advances and the getters read.
 * BeginFrame moves the scaled and real clocks; BeginFixedStep moves the fixed clock and switches
 * deltaTime and time over to fixed values until EndFixedStep. The two calls must therefore be
 * paired, or ordinary frame code would go on reading fixed-step time.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/StaticState.h"

namespace engine {
namespace {

constexpr float kDefaultFixedDelta = 0.02f;

// Sums are kept in double so long sessions do not lose small frame times.
struct TimeState {
  float delta = 0.0f;
  float unscaledDelta = 0.0f;
  float smoothDelta = 0.0f;
  double time = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  double realtime = 0.0;
  double levelLoadTime = 0.0;
  float fixedDelta = kDefaultFixedDelta;
  float scale = 1.0f;
  int frames = 0;
  bool inFixedStep = false;
};

TimeState& state() {
  static TimeState s;
  return s;
}

// The comma expression runs the registration during static initialisation and leaves true as the
// value.
const bool registered = (StaticState::Register([] { Time::Reset(); }), true);

}  // namespace

float Time::deltaTime() { return state().inFixedStep ? state().fixedDelta : state().delta; }
float Time::unscaledDeltaTime() { return state().unscaledDelta; }
float Time::time() {
  return static_cast<float>(state().inFixedStep ? state().fixedTime : state().time);
}
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(state().fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(state().realtime); }
float Time::timeSinceLevelLoad() {
  return static_cast<float>(state().time - state().levelLoadTime);
}
float Time::fixedDeltaTime() { return state().fixedDelta; }
void Time::SetFixedDeltaTime(float seconds) { state().fixedDelta = seconds; }
float Time::smoothDeltaTime() { return state().smoothDelta; }
int Time::frameCount() { return state().frames; }
float Time::timeScale() { return state().scale; }
// With 0 as the first argument, a NaN scale also becomes 0.
void Time::SetTimeScale(float scale) { state().scale = std::max(0.0f, scale); }
bool Time::inFixedTimeStep() { return state().inFixedStep; }

void Time::BeginFrame(float realDelta) {
  TimeState& s = state();
  s.unscaledDelta = realDelta;
  s.delta = realDelta * s.scale;
  // The first frame has no history and is taken as it is. Later frames move a fifth of the way to
  // the new delta: from 0.020, a frame of 0.030 gives 0.022.
  s.smoothDelta = s.frames == 0 ? s.delta : s.smoothDelta + (s.delta - s.smoothDelta) * 0.2f;
  s.time += s.delta;
  s.unscaledTime += realDelta;
  s.realtime += realDelta;
  ++s.frames;
}

void Time::BeginFixedStep() {
  state().fixedTime += state().fixedDelta;
  state().inFixedStep = true;
}

void Time::EndFixedStep() { state().inFixedStep = false; }
void Time::MarkLevelLoaded() { state().levelLoadTime = state().time; }
// Also restores the fixed delta and time scale to their defaults.
void Time::Reset() { state() = TimeState{}; }

}  // namespace engine
