#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/SceneObject.h"
#include "engine/ui/PanelManager.h"
#include "engine/window/WindowFixture.h"
#include "framework/CommandDispatcher.h"
#include "framework/mvc/HxMVCApplication.h"
#include "modes/SettlementPanel.h"
#include "profile/CmdEnum.h"
#include "profile/GameInfoProxy.h"
#include "profile/PlayerModelProxy.h"

namespace {

class SettlementPanelWindow : public WindowFixture {};

// Four seconds in, a won level shows its banner, three gold stars and the coin lines counting
// up; later the wheel. The pictures are left beside the build for a person to look at.
TEST_F(SettlementPanelWindow, DrawsTheRevealMidWay) {
  engine::SceneObject::Create("HxMVCApplication")
      ->AddComponent<HxFramework::MVC::HxMVCApplication>();
  QM01::PlayerModelProxy::Instance().PlayerModel().SetCurPVELevelId(19);
  QM01::GameInfoProxy::Instance().GameMode = ::GameMode::PVE;
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
      static_cast<int>(QM01::CmdEnum::GameInfoGameModeToPVEAndCreatePVE));
  QM01::PVEInfoModel& record = *QM01::GameInfoProxy::Instance().PVEInfo;
  record.IsClearance = true;
  record.KillNumber = 6;
  record.HeadKillNumber = 3;
  record.ClearanceTime = 45;
  engine::PanelManager::OpenPanel("SettlementPanel", 0, nullptr);
  const auto panel = engine::PanelManager::Get<QM01::SettlementPanel>();
  ASSERT_TRUE(panel);
  const engine::Screenshot shot = Frame(250);
  const auto folder = std::filesystem::path("build") / "screens";
  std::filesystem::create_directories(folder);
  shot.WritePng(folder / "SettlementPanelMidReveal.png");

  int gold = 0;
  for (int y = 0; y < shot.height; y += 4) {
    for (int x = 0; x < shot.width; x += 4) {
      const engine::Color c = shot.At(x, y);
      if (c.r > 0.8f && c.g > 0.6f && c.b < 0.5f) ++gold;
    }
  }
  EXPECT_GT(gold, 200) << "no gold banner, stars or coins";
  EXPECT_NE(panel->RewardCoin, 0) << "the count-up has begun";

  // Once the reveal is over the wheel and its green ad button take the middle.
  const engine::Screenshot wheel = Frame(400);
  wheel.WritePng(folder / "SettlementPanelWheel.png");
  int green = 0;
  for (int y = 0; y < wheel.height; y += 4) {
    for (int x = 0; x < wheel.width; x += 4) {
      const engine::Color c = wheel.At(x, y);
      if (c.g > 0.5f && c.r < 0.4f && c.b < 0.4f) ++green;
    }
  }
  EXPECT_GT(green, 300) << "no ad button under the wheel";
}

}  // namespace
