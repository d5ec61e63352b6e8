#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "PilotControls.h"
#include "engine/core/Vector2.h"
#include "engine/platform/Touch.h"
#include "engine/scene/Ref.h"
#include "hud/GamePanel.h"

// The pilot's decisions as fingers on the HUD: a finger held on the move stick and dragged, a
// look finger dragged on the right of the screen, a finger held on the fire button and taps on
// the others. A finger that goes down outside the stick's zone takes the look over, so with
// each press the look finger is lifted and a fresh one put down after it. What the HUD has no
// control for (the next weapon or a slot the mode hides) goes as the command.
class TouchControls : public PilotControls {
 public:
  explicit TouchControls(engine::Ref<QM05::GamePanel> hud);

  void Move(engine::Vector3 stick) override;
  void Rotate(engine::Vector2 look) override;
  void Fire(bool on) override;
  void Press(QM05::CmdEnum command) override;
  void SwitchWeapon(int slot) override;
  void PickUpWeapon(const std::string& weaponName) override;
  void BrollyHop() override;

  // Hands this frame's fingers to the input; once a frame, before the frame runs.
  void Flush();

 private:
  struct Finger {
    int id = 0;
    engine::Vector2 at;
    bool down = false;
  };

  // The widget's centre on the screen; none when it is hidden or missing.
  bool Centre(std::string_view widget, engine::Vector2& at) const;
  void Tap(std::string_view widget);
  // The first weapon button shown after the current one; false when none is.
  bool TapNextSlot();
  // Puts this frame's taps down, to lift next frame; false when there were none.
  bool PutTaps(std::vector<engine::Touch>& touches);
  // The window is shown with its frame child.
  bool WindowUp(std::string_view window, std::string_view frame) const;
  void AnswerWindows();
  void Put(std::vector<engine::Touch>& touches, Finger& finger, engine::TouchPhase phase);

  engine::Ref<QM05::GamePanel> hud_;
  CommandControls commands_;
  Finger stick_{1, {}, false};
  Finger look_{2, {}, false};
  Finger fire_{4, {}, false};
  engine::Vector2 stickAim_;
  bool stickWanted_ = false;
  engine::Vector2 lookDelta_;
  bool fireWanted_ = false;
  // Taps that go down this frame and the ones lifting.
  std::vector<engine::Vector2> taps_;
  std::vector<Finger> lifting_;
  int nextTapId_ = 10;
};
