#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "engine/window/WindowFixture.h"
#include "framework/mvc/HxMVCApplication.h"
#include "modes/PVPSettleMentPanel.h"
#include "modes/ZombieSettleMentPanel.h"
#include "profile/GameInfoProxy.h"
#include "profile/PVPInfoModel.h"
#include "profile/PlayerModelProxy.h"

namespace {

struct BoardCase {
  const char* name;
  ::GameMode mode;
  std::function<void()> open;
  // Switched to the player's page once the board is in.
  bool playerPage = false;
};

void PrintTo(const BoardCase& c, std::ostream* os) { *os << c.name; }

class Scoreboards : public WindowFixture, public ::testing::WithParamInterface<BoardCase> {};

// A finished match with kills spread over both camps, the player in the blue one.
void FinishMatch(::GameMode mode) {
  auto& model = QM01::PlayerModelProxy::Instance().PlayerModel();
  model.SetCurName("Viper");
  model.SetCurHeadId(3);
  model.SetCurCountryId(12);
  model.SetCurCoin(2480);
  QM01::GameInfoProxy::Instance().GameMode = mode;
  QM01::PVPInfoModel::SetCurPvpCamp(PVPCamp::BLUE);
  auto info = std::make_shared<QM01::PVPInfoModel>();
  info->CreateCamp(5);
  info->PlayerInfo->SetKillNumber(9);
  info->PlayerInfo->SetDieNumber(2);
  int kills = 7;
  for (const auto* camp : {&info->BlueCampAIList, &info->RedCampAIList}) {
    for (const auto& bot : *camp) {
      bot->SetKillNumber(kills);
      bot->SetDieNumber(kills % 3 + 1);
      kills = (kills + 4) % 9;
    }
  }
  QM01::GameInfoProxy::Instance().PVPInfo = info;
}

// Both scoreboards once their camps have slid in and the countdown runs, and the team player's
// page once its blocks are in: lines and blocks on both halves over the dark ground. The
// pictures are left beside the build for a person to look at.
TEST_P(Scoreboards, DrawBothCampsOnceTheyHaveSlidIn) {
  engine::SceneObject::Create("HxMVCApplication")
      ->AddComponent<HxFramework::MVC::HxMVCApplication>();
  FinishMatch(GetParam().mode);
  GetParam().open();
  engine::Screenshot shot = Frame(150);
  if (GetParam().playerPage) {
    engine::PanelManager::Get<QM01::PVPSettleMentPanel>()->AllPlayerViewContinueOption();
    shot = Frame(330);
  }
  const auto folder = std::filesystem::path("build") / "screens";
  std::filesystem::create_directories(folder);
  shot.WritePng(folder / (std::string(GetParam().name) + ".png"));

  int left = 0;
  int right = 0;
  int gold = 0;
  for (int y = 0; y < shot.height; y += 8) {
    for (int x = 0; x < shot.width; x += 8) {
      const engine::Color c = shot.At(x, y);
      const bool row = c.r + c.g + c.b > 0.25f;
      (x < shot.width / 2 ? left : right) += row;
      if (c.r > 0.8f && c.g > 0.6f && c.b < 0.5f) ++gold;
    }
  }
  const int half = (shot.width / 16) * (shot.height / 8);
  EXPECT_GT(left, half / 4) << "nothing drawn on the left";
  EXPECT_GT(right, half / 4) << "nothing drawn on the right";
  EXPECT_GT(gold, 20) << "no banner, coins or counts";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Scoreboards,
    ::testing::Values(
        BoardCase{
            "PVPSettleMentPanel", ::GameMode::Team,
            [] { engine::PanelManager::Open<QM01::PVPSettleMentPanel>(engine::UILayer::Common); }},
        BoardCase{"ZombieSettleMentPanel", ::GameMode::Zombie,
                  [] {
                    engine::PanelManager::Open<QM01::ZombieSettleMentPanel>(
                        engine::UILayer::Common);
                  }},
        BoardCase{
            "PVPSettleMentPanel_PlayerPage", ::GameMode::Team,
            [] { engine::PanelManager::Open<QM01::PVPSettleMentPanel>(engine::UILayer::Common); },
            true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
