#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "HudFeed.h"
#include "LevelPilot.h"
#include "MenuEntryFixture.h"
#include "ReviveAnswer.h"
#include "RunnerHud.h"
#include "TouchControls.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayer.h"
#include "framework/ui/WidgetIndex.h"
#include "hud/GamePanel.h"
#include "menu/HomePanel.h"
#include "menu/MenuPanel.h"
#include "modes/PVEPanel.h"
#include "modes/SettlementPanel.h"
#include "profile/GameInfoProxy.h"
#include "profile/PVELevelProxy.h"
#include "profile/PlayerModelProxy.h"
#include "sdk/SDKMgr.h"
#include "support/GameTest.h"
#include "support/PanelGestures.h"
#include "support/StubAdLayer.h"

namespace {

using engine::PanelManager;
using engine::SceneManager;

// Rewarded ads that wait for the test to pay them, noting where each was asked for.
class HeldRewardAds : public StubAdLayer {
 public:
  void ShowReward(Action reward, std::string_view adPos, bool, std::string_view) override {
    asked.emplace_back(adPos);
    pending = std::move(reward);
  }
  void Pay() {
    if (const Action reward = std::exchange(pending, {})) reward();
  }

  std::vector<std::string> asked;
  Action pending;
};

// The first PVE level entered as a player enters it, from the home page's PVE button through
// the level page's play button, won by the runner's level pilot, then its results: the reveal,
// the wheel stopped and its ad paid, and the way back to the home page.
class MenuEnteredLevel : public MenuEntryFixture<HeldRewardAds> {
 protected:
  // Steps until `done` holds, for at most `seconds` of frames; whether it did.
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame < Frames(seconds); ++frame) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  static int Frames(float seconds) {
    return static_cast<int>(seconds / engine::Runtime::frameTime() + 0.5f);
  }

  static QM01::PlayerModel& player() { return QM01::PlayerModelProxy::Instance().PlayerModel(); }
};

TEST_F(MenuEnteredLevel, TheFirstLevelIsWonPaidMultipliedAndUnlocksTheSecond) {
  player().SetCurCoin(1000);
  const auto levels = QM01::PVELevelProxy::Instance().LeveList();
  ASSERT_GE(levels.size(), 2u);
  ASSERT_FALSE(levels[1]->Unlocked());
  const auto reader = engine::SceneObject::Create("RunnerHud");
  engine::DontDestroyOnLoad(reader);
  reader->AddComponent<ReviveAnswer>()->Listen(ReviveAnswer::Choice::Take);
  const engine::Ref<RunnerHud> hud = reader->AddComponent<RunnerHud>();
  HudFeed feed(player().CurName());

  const auto home = PanelManager::Get<QM01::HomePanel>();
  ASSERT_TRUE(home);
  TapNamed(*home, home->widgets(), "PveBtn2");
  Step(60);
  const auto levelPage = PanelManager::Get<QM01::PVEPanel>();
  ASSERT_TRUE(levelPage && levelPage->isShown());
  TapNamed(*levelPage, levelPage->widgets(), "PlayBtn");
  const std::string map = levels[0]->MapName;
  ASSERT_TRUE(StepUntil(
      [&] {
        return SceneManager::GetActiveScene().name == map &&
               PanelManager::IsOpen<QM05::GamePanel>();
      },
      30.0f))
      << "level 1 never started";
  EXPECT_EQ(QM01::GameInfoProxy::Instance().GameMode, ::GameMode::PVE);

  TouchControls touches(PanelManager::Get<QM05::GamePanel>());
  LevelPilot pilot(LevelPilot::Plan::Fight, false);
  pilot.SetControls(touches);
  const float start = engine::Time::time();
  while (!feed.settled && engine::Time::time() - start < 300.0f) {
    pilot.Step(feed, *hud);
    touches.Flush();
    Step();
  }
  ASSERT_TRUE(feed.settled);
  ASSERT_TRUE(feed.isWin.value_or(false)) << "the pilot lost level 1";

  // The rewarded ads of the results are the test's to pay.
  HxSDK::SDKMgr::RegisterAdLayer([this] { return &ads; });
  ASSERT_TRUE(StepUntil([] { return PanelManager::IsOpen<QM01::SettlementPanel>(); }, 10.0f));
  const auto results = PanelManager::Get<QM01::SettlementPanel>();
  EXPECT_FALSE(PanelManager::IsOpen<QM05::GamePanel>());
  const int before = results->PageData->CurCoinCnt;
  const int total = results->PageData->LevelData.GetCoinNum;
  EXPECT_TRUE(results->PageData->LevelData.IsLevelWin);
  EXPECT_GE(total, 1000 + 100) << "a first clear";
  Step(Frames(9.0f));
  EXPECT_TRUE(results->widgets().Shown("Victory"));
  EXPECT_EQ(results->widgets().Get<engine::Text>("TxtTotalCoin")->text, std::to_string(total));
  EXPECT_EQ(player().CurCoin(), before + total) << "credited during the reveal";

  // Up to level 3 the continue button stands over the ad button, so a tap there goes on without
  // the wheel; the wheel's button is pressed here by its handler.
  results->StopGetReward();
  const int multiplier = results->wheel->RewardDoubling;
  EXPECT_GE(multiplier, 2);
  EXPECT_LE(multiplier, 5);
  Step(Frames(1.2f));
  ASSERT_EQ(ads.asked, std::vector<std::string>{"SettlementRewardPanel"});
  ads.Pay();

  ASSERT_TRUE(StepUntil(
      [] {
        return SceneManager::GetActiveScene().name == "UIScene" &&
               PanelManager::IsOpen<QM01::HomePanel>();
      },
      30.0f))
      << "never back on the home page";
  Step(120);
  EXPECT_FALSE(PanelManager::Get<QM01::SettlementPanel>());
  EXPECT_EQ(player().CurCoin(), before + multiplier * total) << "the menu credits the rest";
  EXPECT_EQ(QM01::MenuPanel::GetSettlementCoin(), 0);
  EXPECT_TRUE(levels[1]->Unlocked());
  EXPECT_EQ(store().GetInt("PVELevelModel_Unlocked_2", 0), 1);
  EXPECT_EQ(levels[0]->PassLevelCnt(), 1);
  EXPECT_EQ(player().PVEUnLockMaxLevelId(), 2);
}

}  // namespace
