/*
 * Collects SDL events into a list of fingers, a set of held keys and buttons, and the mouse's
 * movement, and turns them into one InputFrame per call of TakeFrame. Handle passes each event to
 * a method that presses, moves or releases a finger. Releasing and cancelling only set flags;
 * TakeFrame removes a finger once its last phase has been shown. Positions are in pixels from the
 * bottom-left corner, so SDL's y is flipped on the way in.
 */
#include "engine/window/TouchMapper.h"

#include <algorithm>
#include <cctype>

#include "engine/platform/Input.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

namespace {

// SDL names the key "W"; lower case makes it the "w" that IsMoveKey and UpdateMoveStick look for.
std::string KeyName(SDL_Keycode code) {
  std::string name = SDL_GetKeyName(code);
  // The lambda takes an unsigned char because tolower is undefined for negative values, which
  // bytes of non-ASCII key names can be.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

// SDL's buttons are 1 left, 2 middle, 3 right; the game counts 0 left, 1 right, 2 middle.
int ButtonIndex(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      // SDL's side buttons 4 and 5 become 3 and 4, after the three above.
      return button - 1;
  }
}

// Interface units to pixels: the scale the interface's canvas scaler gives this screen; the
// scaler's defaults before any interface exists.
float InterfaceScale(int width, int height) {
  const Vector2 screen{static_cast<float>(width), static_cast<float>(height)};
  for (const Ref<CanvasScaler>& scaler : FindObjectsOfType<CanvasScaler>()) {
    if (scaler) return scaler->ScaleFactorFor(screen);
  }
  // The smaller ratio wins, so the whole reference area fits: 1920 by 720 gives min(1.5, 1) = 1.
  return std::min(screen.x / 1280.0f, screen.y / 720.0f);
}

bool IsMoveKey(std::string_view key) {
  return key == "w" || key == "a" || key == "s" || key == "d";
}

}  // namespace

TouchMapper::TouchMapper(int screenWidth, int screenHeight, TouchLayout layout)
    : width_(screenWidth), height_(screenHeight), layout_(layout) {}

void TouchMapper::SetScreenSize(int width, int height) {
  width_ = width;
  height_ = height;
}

void TouchMapper::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEMOTION:
      HandleMouseMotion(event.motion);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.tfinger);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(event.key, event.type == SDL_KEYDOWN);
      break;
    default:
      break;
  }
}

Vector2 TouchMapper::FromWindow(float x, float y) const {
  // In a window 720 high, SDL's y of 700 becomes 20.
  return {x, static_cast<float>(height_) - y};
}

Vector2 TouchMapper::ScreenPoint(Vector2 fraction) const {
  return {fraction.x * static_cast<float>(width_), fraction.y * static_cast<float>(height_)};
}

void TouchMapper::HandleMouseButton(const SDL_MouseButtonEvent& e, bool down) {
  // Touches also arrive as synthesised mouse events; the finger events already carry them.
  if (e.which == SDL_TOUCH_MOUSEID) return;
  const Vector2 at = FromWindow(static_cast<float>(e.x), static_cast<float>(e.y));
  mousePosition_ = {at.x, at.y, 0.0f};
  const int button = ButtonIndex(e.button);
  if (down) {
    mouseButtons_.insert(button);
  } else {
    mouseButtons_.erase(button);
  }
  // Source::Finger only marks a button that drives no finger; such buttons are still listed in
  // mouseButtons_.
  const Source source = button == 0 ? Source::Mouse : button == 1 ? Source::Look : Source::Finger;
  if (source == Source::Finger) return;
  // A second press without a release between them adds no second finger.
  if (down && !Find(source)) {
    // The look finger goes down in the look area wherever the cursor is; after that only the
    // mouse's movement shifts it.
    Press(source, source == Source::Mouse ? at : ScreenPoint(layout_.lookAreaCenter));
  } else if (!down) {
    // The left button may come up at a point no motion event reported, so the finger is moved
    // there before it ends.
    if (Finger* finger = Find(source); finger && source == Source::Mouse) finger->position = at;
    Release(source);
  }
}

void TouchMapper::HandleMouseMotion(const SDL_MouseMotionEvent& e) {
  if (e.which == SDL_TOUCH_MOUSEID) return;
  const Vector2 at = FromWindow(static_cast<float>(e.x), static_cast<float>(e.y));
  mousePosition_ = {at.x, at.y, 0.0f};
  // SDL counts yrel downwards, hence the minus sign.
  const Vector2 delta{static_cast<float>(e.xrel), -static_cast<float>(e.yrel)};
  // Adds up all motion events since the last TakeFrame, which sets the sum back to zero.
  mouseDelta_ = mouseDelta_ + delta;
  if (Finger* mouse = Find(Source::Mouse)) mouse->position = at;
  if (Finger* look = Find(Source::Look)) look->position = look->position + delta;
}

void TouchMapper::HandleFinger(const SDL_TouchFingerEvent& e) {
  // SDL gives touch positions as fractions of the window, so they are scaled to pixels before y is
  // flipped.
  const Vector2 at =
      FromWindow(e.x * static_cast<float>(width_), e.y * static_cast<float>(height_));
  Finger* finger = Find(Source::Finger, e.fingerId);
  if (e.type == SDL_FINGERDOWN) {
    if (!finger) Press(Source::Finger, at, e.fingerId);
    return;
  }
  // Motion and lifts of a finger that is not down are ignored.
  if (!finger) return;
  finger->position = at;
  if (e.type == SDL_FINGERUP) Release(Source::Finger, e.fingerId);
}

void TouchMapper::HandleKey(const SDL_KeyboardEvent& e, bool down) {
  const std::string key = KeyName(e.keysym.sym);
  if (down) {
    // Key repeat sends more key-down events, but a set holds the name once.
    keys_.insert(key);
  } else {
    keys_.erase(key);
  }
  if (IsMoveKey(key)) UpdateMoveStick();
}

void TouchMapper::UpdateMoveStick() {
  const Vector2 direction{
      static_cast<float>(keys_.count("d")) - static_cast<float>(keys_.count("a")),
      static_cast<float>(keys_.count("w")) - static_cast<float>(keys_.count("s"))};
  // Asks for the keys and not the direction: A and D together cancel out, yet the finger must stay
  // down.
  const bool held = keys_.count("w") || keys_.count("a") || keys_.count("s") || keys_.count("d");
  const Vector2 center = ScreenPoint(layout_.moveStickCenter);
  Finger* stick = Find(Source::MoveKeys);
  if (!held) {
    if (stick) Release(Source::MoveKeys);
    return;
  }
  if (!stick) stick = &Press(Source::MoveKeys, center);
  // Normalising gives diagonals the same push as straight moves. An offset of 80 at scale 1.5 is
  // 120 pixels; W and D together push about 85 each way.
  stick->position =
      center + direction.normalized() * (layout_.moveStickOffset * InterfaceScale(width_, height_));
}

TouchMapper::Finger* TouchMapper::Find(Source source, std::int64_t sdlId) {
  for (Finger& finger : fingers_) {
    // Released fingers are skipped, so a new press can start while the old one still waits to show
    // its Ended. The pointer holds only until fingers_ next changes.
    if (finger.source == source && finger.sdlId == sdlId && !finger.released) return &finger;
  }
  return nullptr;
}

TouchMapper::Finger& TouchMapper::Press(Source source, Vector2 position, std::int64_t sdlId) {
  Finger finger;
  finger.id = source == Source::Mouse ? kMouseFinger : FreeId();
  finger.source = source;
  finger.sdlId = sdlId;
  finger.start = finger.position = finger.reported = position;
  fingers_.push_back(finger);
  return fingers_.back();
}

void TouchMapper::Release(Source source, std::int64_t sdlId) {
  if (Finger* finger = Find(source, sdlId)) finger->released = true;
}

// The mouse keeps finger 0; the others take the lowest id nobody holds, as a phone does.
int TouchMapper::FreeId() const {
  for (int id = kMouseFinger + 1;; ++id) {
    // Fingers waiting to show their Ended still hold their id. With 1 and 3 taken, the next finger
    // gets 2.
    const bool taken =
        std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    if (!taken) return id;
  }
}

void TouchMapper::CancelAll() {
  // The move stick's finger is cancelled here with the others, so clearing the keys needs no
  // UpdateMoveStick.
  for (Finger& finger : fingers_) finger.canceled = true;
  keys_.clear();
  mouseButtons_.clear();
}

Touch TouchMapper::Report(Finger& finger) {
  Touch touch;
  touch.fingerId = finger.id;
  // The first report uses the starting point even if the finger has moved since. Pressed at x = 10
  // and dragged to 30 within a frame, it shows Began at 10 and then Moved at 30. A finger
  // cancelled before its first report shows only Canceled.
  if (!finger.began) {
    finger.began = true;
    touch.phase = finger.canceled ? TouchPhase::Canceled : TouchPhase::Began;
    touch.position = finger.reported = finger.start;
    return touch;
  }
  if (finger.canceled) {
    touch.phase = TouchPhase::Canceled;
  } else if (finger.released) {
    touch.phase = TouchPhase::Ended;
  } else {
    touch.phase = finger.position == finger.reported ? TouchPhase::Stationary : TouchPhase::Moved;
  }
  touch.position = finger.reported = finger.position;
  return touch;
}

InputFrame TouchMapper::TakeFrame() {
  InputFrame frame;
  std::vector<Finger> staying;
  std::set<int> shown;
  for (Finger& finger : fingers_) {
    // A second press of the mouse before its first one has shown its Ended waits a frame, so
    // no frame holds finger 0 twice.
    if (!shown.insert(finger.id).second) {
      // Kept without a Report, so its Began is still to come.
      staying.push_back(finger);
      continue;
    }
    const Touch touch = Report(finger);
    frame.touches.push_back(touch);
    // A finger that went down and up between two frames showed Began now; it stays one more
    // frame for its Ended.
    if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) {
      staying.push_back(finger);
    }
  }
  fingers_ = std::move(staying);
  std::sort(frame.touches.begin(), frame.touches.end(),
            [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
  frame.mousePosition = mousePosition_;
  frame.mouseButtons = mouseButtons_;
  // Keys and buttons are copied, not cleared: they stay held from frame to frame until they are
  // let go.
  frame.keys = keys_;
  frame.axes["Mouse X"] = mouseDelta_.x * Input::kPointerAxisScale;
  frame.axes["Mouse Y"] = mouseDelta_.y * Input::kPointerAxisScale;
  mouseDelta_ = Vector2::zero();
  return frame;
}

}  // namespace engine
