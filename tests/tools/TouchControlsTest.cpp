#include "TouchControls.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "hud/HudFixture.h"

namespace {

using QM05::CmdEnum;

class TouchControlsTest : public HudFixture {
 protected:
  // One frame with the pilot's fingers.
  void Frame(TouchControls& touches) {
    touches.Flush();
    Step();
  }
};

// The end of a revive's weapon choice comes from the HUD alone: its start button, tapped once the
// window has grown, or its countdown when the window never shows. The pilot sends nothing itself.
TEST_F(TouchControlsTest, TheReviveWindowsEndComesFromTheHudOnly) {
  OpenHud();
  TouchControls touches(hud);
  touches.Press(CmdEnum::ReviveOver);
  Frame(touches);
  EXPECT_TRUE(SentOf(CmdEnum::ReviveOver).empty()) << "sent with no window to close";

  hud->OpenSwitchWeaponPanle(QM01::WeaponType::Assault);
  ASSERT_TRUE(Active("ImgSwitchWeapon"));
  touches.Press(CmdEnum::ReviveOver);
  for (int frame = 0; frame < 120 && Active("ImgSwitchWeapon"); ++frame) Frame(touches);
  EXPECT_FALSE(Active("ImgSwitchWeapon")) << "the window's start was never tapped";
  EXPECT_EQ(SentOf(CmdEnum::ReviveOver).size(), 1u);
}

}  // namespace
