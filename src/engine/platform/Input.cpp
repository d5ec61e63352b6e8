#include "engine/platform/Input.h"

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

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
  bool pointerIsTouch = false;  // button 0 and the pointer axes came from a finger
  bool mousePresent = false;    // the pointer is a mouse's, which stays where it was left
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

// An entry the frame lacks, moved from the spent frame where that one has it: a finger stands in
// for the mouse in every frame on a phone, and its button and axes then cost no allocation.
void PutButton(std::set<int>& buttons, std::set<int>& spent, int button) {
  if (auto node = spent.extract(button)) {
    buttons.insert(std::move(node));
  } else {
    buttons.insert(button);
  }
}

// Sets the axis from the finger unless the frame set it to something else.
void PutAxis(InputFrame& frame, InputFrame& spent, std::string_view name, float value) {
  if (const auto it = frame.axes.find(name); it != frame.axes.end()) {
    if (it->second == 0.0f) it->second = value;
    return;
  }
  const auto old = spent.axes.find(name);
  if (old == spent.axes.end()) {
    frame.axes.emplace(name, value);
    return;
  }
  auto node = spent.axes.extract(old);
  node.mapped() = value;
  frame.axes.insert(std::move(node));
}

// Phones have no mouse: the first finger stands in for it when the frame brings no mouse of its
// own (no button held, the pointer at the origin).
bool PointerFromTouches(InputFrame& frame, InputFrame& spent) {
  const bool mouse = !frame.mouseButtons.empty() || !(frame.mousePosition == Vector3::zero());
  if (frame.touches.empty() || mouse) return false;
  const Touch& primary =
      *std::min_element(frame.touches.begin(), frame.touches.end(),
                        [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
  frame.mousePosition = {primary.position.x, primary.position.y, 0.0f};
  if (primary.phase != TouchPhase::Ended && primary.phase != TouchPhase::Canceled) {
    PutButton(frame.mouseButtons, spent.mouseButtons, 0);
  }
  PutAxis(frame, spent, "Mouse X", primary.deltaPosition.x * Input::kPointerAxisScale);
  PutAxis(frame, spent, "Mouse Y", primary.deltaPosition.y * Input::kPointerAxisScale);
  return true;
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

bool Input::mousePresent() { return State().mousePresent; }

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
  if (s.queued.empty()) {
    s.previous = s.current;
    s.current.touches.clear();
    // A finger that stood in for the mouse has gone with the touches.
    if (s.pointerIsTouch) {
      s.current.mouseButtons.erase(0);
      s.current.axes.erase("Mouse X");
      s.current.axes.erase("Mouse Y");
      s.pointerIsTouch = false;
    }
    return;
  }
  // A new frame replaces the whole state, so the last one moves aside instead of being copied.
  InputFrame spent =
      std::exchange(s.previous, std::exchange(s.current, std::move(s.queued.front())));
  s.queued.pop_front();
  ComputeDeltas(s.current.touches, s.previous.touches);
  s.pointerIsTouch = PointerFromTouches(s.current, spent);
  s.mousePresent = !s.pointerIsTouch && (!s.current.mouseButtons.empty() ||
                                         !(s.current.mousePosition == Vector3::zero()));
}

}  // namespace engine
