#include "engine/platform/Input.h"

#include <deque>
#include <string>

#include "engine/core/EngineError.h"
#include "engine/core/StaticState.h"
#include "engine/scene/FrameLoop.h"

namespace engine {

namespace {

struct InputState {
  std::deque<InputFrame> queued;
  InputFrame current;
  InputFrame previous;
  FrameHookId hook = 0;
};

InputState& State() {
  static InputState state;
  static const bool registered = [] {
    // The reset clears the frame's hooks too, so the next feed registers sampling again.
    StaticState::Register([] { state = InputState{}; });
    return true;
  }();
  (void)registered;
  return state;
}

// Sampling joins the frame only once something feeds input, so a run without input pays nothing.
void EnsureSampled() {
  InputState& s = State();
  if (s.hook == 0) s.hook = FrameLoop::AddHook(FramePhase::Input, &Input::Sample);
}

void ComputeDeltas(std::vector<Touch>& touches, const std::vector<Touch>& before) {
  for (Touch& touch : touches) {
    touch.deltaPosition = Vector2::zero();
    if (touch.phase == TouchPhase::Began) continue;
    for (const Touch& old : before)
      if (old.fingerId == touch.fingerId)
        touch.deltaPosition = {touch.position.x - old.position.x,
                               touch.position.y - old.position.y};
  }
}

template <class Set, class Key>
bool Held(const Set& set, const Key& key) {
  return set.find(key) != set.end();
}

}  // namespace

int Input::touchCount() { return static_cast<int>(State().current.touches.size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = State().current.touches;
  if (index < 0 || index >= static_cast<int>(touches.size()))
    throw EngineError("touch index " + std::to_string(index) + " out of range (" +
                      std::to_string(touches.size()) + " touches)");
  return touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return State().current.touches; }

Vector3 Input::mousePosition() { return State().current.mousePosition; }

bool Input::GetMouseButton(int button) { return Held(State().current.mouseButtons, button); }

bool Input::GetMouseButtonDown(int button) {
  return GetMouseButton(button) && !Held(State().previous.mouseButtons, button);
}

bool Input::GetMouseButtonUp(int button) {
  return !GetMouseButton(button) && Held(State().previous.mouseButtons, button);
}

bool Input::GetKey(std::string_view key) { return Held(State().current.keys, key); }

bool Input::GetKeyDown(std::string_view key) {
  return GetKey(key) && !Held(State().previous.keys, key);
}

bool Input::GetKeyUp(std::string_view key) {
  return !GetKey(key) && Held(State().previous.keys, key);
}

float Input::GetAxis(std::string_view name) {
  const auto& axes = State().current.axes;
  const auto it = axes.find(name);
  return it == axes.end() ? 0.0f : it->second;
}

void Input::Script(std::vector<InputFrame> frames) {
  for (InputFrame& frame : frames) Feed(std::move(frame));
}

void Input::Feed(InputFrame frame) {
  EnsureSampled();
  State().queued.push_back(std::move(frame));
}

std::size_t Input::queuedFrames() { return State().queued.size(); }

void Input::Sample() {
  InputState& s = State();
  s.previous = s.current;
  if (s.queued.empty()) {
    s.current.touches.clear();
    return;
  }
  s.current = std::move(s.queued.front());
  s.queued.pop_front();
  ComputeDeltas(s.current.touches, s.previous.touches);
}

}  // namespace engine
