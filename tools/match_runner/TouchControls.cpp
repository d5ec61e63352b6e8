#include "TouchControls.h"

#include <utility>

#include "engine/platform/Input.h"
#include "engine/platform/InputFrame.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;

float Width() { return static_cast<float>(engine::Screen::width()); }
float Height() { return static_cast<float>(engine::Screen::height()); }

// Where the fingers rest: the stick in the left third, clear of the left fire button; the look
// in the right half, clear of the buttons.
Vector2 StickHome() { return {Width() * 0.2f, Height() * 0.4f}; }
Vector2 LookHome() { return {Width() * 0.62f, Height() * 0.62f}; }

// A finger dragged off the screen's edge has to be lifted and put down again.
bool OnScreen(Vector2 at) { return at.x >= 0 && at.x <= Width() && at.y >= 0 && at.y <= Height(); }

// The weapon buttons in slot order.
constexpr std::string_view kSlots[] = {"BtnAutomatic", "BtnSniper", "BtnBlasting", "BtnPistol"};

}  // namespace

TouchControls::TouchControls(engine::Ref<QM05::GamePanel> hud) : hud_(std::move(hud)) {}

void TouchControls::Move(engine::Vector3 stick) {
  stickWanted_ = stick.sqrMagnitude() > 0.0001f;
  // Canvas units to pixels: the stick's radius on this screen.
  const float radius = hud_ ? hud_->m_RockerMaxDir / hud_->m_XProportion : 100.0f;
  stickAim_ = StickHome() + Vector2{stick.x, stick.y} * radius;
}

void TouchControls::Rotate(Vector2 look) { lookDelta_ = look; }

void TouchControls::Fire(bool on) { fireWanted_ = on; }

void TouchControls::BrollyHop() { Tap("BtnBrollyHop"); }

void TouchControls::Press(QM05::CmdEnum command) {
  switch (command) {
    case QM05::CmdEnum::Reload:
      Tap("BtnReload");
      break;
    case QM05::CmdEnum::Grenade:
      Tap("BtnGrenade");
      break;
    case QM05::CmdEnum::Medkit:
      Tap("BtnMedkit");
      break;
    case QM05::CmdEnum::Aim:
      Tap("BtnAim");
      break;
    case QM05::CmdEnum::ReviveOver:
      // Nothing to send: the window's start is tapped once it has grown (AnswerWindows), and a
      // window that never shows is ended by the HUD's own countdown, which sends the command.
      break;
    case QM05::CmdEnum::SwitchNextWeapon:
      // A person taps the next weapon button; modes that hide them switch by themselves.
      if (!TapNextSlot()) commands_.Press(command);
      break;
    case QM05::CmdEnum::SupplyAmmo:
      // The runner starts no ad layer to pay for the refill, so the offer is turned down; the
      // window pauses the match until it is answered.
      Tap("BtnCancelAmmo");
      break;
    default:
      commands_.Press(command);
      break;
  }
}

void TouchControls::SwitchWeapon(int slot) {
  Vector2 at;
  if (slot >= 0 && slot < 4 && Centre(kSlots[slot], at)) {
    taps_.push_back(at);
  } else {
    commands_.SwitchWeapon(slot);
  }
}

bool TouchControls::TapNextSlot() {
  if (!hud_) return false;
  for (int step = 1; step <= 4; ++step) {
    Vector2 at;
    if (Centre(kSlots[(hud_->m_UIWeaponType + step) % 4], at)) {
      taps_.push_back(at);
      return true;
    }
  }
  return false;
}

void TouchControls::PickUpWeapon(const std::string& weaponName) {
  Vector2 at;
  if (Centre("BtnPickupWeapon", at)) {
    taps_.push_back(at);
  } else {
    commands_.PickUpWeapon(weaponName);
  }
}

bool TouchControls::Centre(std::string_view widget, Vector2& at) const {
  if (!hud_) return false;
  const engine::Ref<engine::Transform> t = hud_->Widget(widget);
  if (!t || !t->gameObject().activeInHierarchy()) return false;
  const auto rect = t->gameObject().GetComponent<engine::RectTransform>();
  if (!rect) return false;
  const auto corners = rect->GetWorldCorners();
  at = {(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
  return true;
}

void TouchControls::Tap(std::string_view widget) {
  Vector2 at;
  if (Centre(widget, at)) taps_.push_back(at);
}

void TouchControls::Put(std::vector<engine::Touch>& touches, Finger& finger, TouchPhase phase) {
  touches.push_back({finger.id, phase, finger.at, {}});
  finger.down = phase != TouchPhase::Ended && phase != TouchPhase::Canceled;
}

bool TouchControls::WindowUp(std::string_view window, std::string_view frame) const {
  if (!hud_) return false;
  const engine::Ref<engine::Transform> t = hud_->Widget(window);
  return t && t->gameObject().activeInHierarchy() && t->Find(frame);
}

// The windows that hold the match are answered once they have grown: the weapon-switch window
// goes on with the weapons in hand, and the trial offer is turned down, as no ad layer runs to
// pay for it.
void TouchControls::AnswerWindows() {
  const auto grown = [this](std::string_view window, std::string_view frame) {
    if (!WindowUp(window, frame)) return false;
    return hud_->Widget(window)->Find(frame)->localScale().x > 0.99f;
  };
  if (grown("ImgSwitchWeapon", "Window")) Tap("BtnStart");
  const auto cancel = hud_ ? hud_->Widget("BtnCancelTest") : engine::Ref<engine::Transform>();
  const auto button =
      cancel ? cancel->gameObject().GetComponent<engine::Button>() : engine::Ref<engine::Button>();
  if (grown("ImgPveTestWeapon", "TestWindow") && button && button->interactable)
    Tap("BtnCancelTest");
}

bool TouchControls::PutTaps(std::vector<engine::Touch>& touches) {
  const bool any = !taps_.empty();
  for (const Vector2& at : taps_) {
    Finger tap{nextTapId_++, at, false};
    if (nextTapId_ > 40) nextTapId_ = 10;
    Put(touches, tap, TouchPhase::Began);
    lifting_.push_back(tap);
  }
  taps_.clear();
  return any;
}

void TouchControls::Flush() {
  AnswerWindows();
  std::vector<engine::Touch> touches;
  for (Finger& lift : lifting_) Put(touches, lift, TouchPhase::Ended);
  lifting_.clear();

  // The weapon-switch window takes no stick, look or fire: a finger put down under it would
  // never be the HUD's, so the fingers wait off the screen until the window has gone.
  if (WindowUp("ImgSwitchWeapon", "Window")) {
    for (Finger* finger : {&stick_, &look_, &fire_}) {
      if (finger->down) Put(touches, *finger, TouchPhase::Ended);
    }
    PutTaps(touches);
    engine::Input::Feed({std::move(touches), {}, {}, {}, {}});
    return;
  }

  if (stickWanted_) {
    if (!stick_.down) {
      stick_.at = StickHome();
      Put(touches, stick_, TouchPhase::Began);
    } else {
      const bool moved = !(stick_.at == stickAim_);
      stick_.at = stickAim_;
      Put(touches, stick_, moved ? TouchPhase::Moved : TouchPhase::Stationary);
    }
  } else if (stick_.down) {
    Put(touches, stick_, TouchPhase::Ended);
  }

  bool pressing = false;
  if (fireWanted_ && !fire_.down) {
    Vector2 at;
    if (Centre("BtnFireR", at)) {
      fire_.at = at;
      Put(touches, fire_, TouchPhase::Began);
      pressing = true;
    }
  } else if (fire_.down) {
    Put(touches, fire_, fireWanted_ ? TouchPhase::Stationary : TouchPhase::Ended);
  }
  if (PutTaps(touches)) pressing = true;

  // A press took the look over: a fresh look finger, down after the press, takes it back.
  if (look_.down && (pressing || !OnScreen(look_.at + lookDelta_))) {
    Put(touches, look_, TouchPhase::Ended);
    look_.id = look_.id == 2 ? 3 : 2;
    look_.at = LookHome();
    Put(touches, look_, TouchPhase::Began);
  } else if (!look_.down) {
    look_.at = LookHome();
    Put(touches, look_, TouchPhase::Began);
  } else {
    look_.at = look_.at + lookDelta_;
    Put(touches, look_, lookDelta_ == Vector2::zero() ? TouchPhase::Stationary : TouchPhase::Moved);
  }
  engine::Input::Feed({std::move(touches), {}, {}, {}, {}});
}
