// The battle royale's ride on the HUD: the match hides the playing controls in the plane, yet the
// jump button and the free-fall effect stay within reach.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "hud/HudFixture.h"
#include "support/PanelGestures.h"

namespace {

class HudFreeFall : public HudFixture {};

TEST_F(HudFreeFall, TheJumpButtonWorksWhileTheControlsAreHidden) {
  OpenHud(::GameMode::BattleGrounds);
  QM05::GamePanelExpan& game = *hud;
  game.ShowWidget("GameUI", false);
  EXPECT_FALSE(Active("BtnFireR"));
  Step(160);  // the button comes 2.5 real seconds after the HUD
  ASSERT_TRUE(Active("BtnBrollyHop"));
  PanelGestures::Tap(*hud, Path("BtnBrollyHop"));
  EXPECT_EQ(link.hops, 1);

  game.ShowWidget("EfAirflow", true);
  game.ShowWidget("BtnBrollyHop", false);
  EXPECT_TRUE(Active("EfAirflow"));
  EXPECT_FALSE(Active("BtnBrollyHop"));
  game.ShowWidget("GameUI", true);
  game.ShowWidget("EfAirflow", false);
  EXPECT_TRUE(Active("BtnFireR"));
  EXPECT_FALSE(Active("EfAirflow"));
}

}  // namespace
