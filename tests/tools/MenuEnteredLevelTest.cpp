#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuEnteredLevelFixture.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Text.h"
#include "menu/HomePanel.h"
#include "menu/MenuPanel.h"
#include "modes/PVEPanel.h"
#include "modes/SettlementPanel.h"
#include "profile/GameInfoProxy.h"
#include "profile/PVELevelProxy.h"

namespace {

using engine::PanelManager;

// A PVE level entered as a player enters it, from the home page's PVE button through the level
// page's play button, won by the runner's level pilot, then its results: the reveal, the wheel
// stopped and its ad paid, and the way back to the home page.
class MenuEnteredLevel : public MenuEnteredLevelFixture {
 protected:
  // From the home page to the selected level's match.
  void PlayFromTheLevelPage(const std::string& map) {
    const auto home = PanelManager::Get<QM01::HomePanel>();
    ASSERT_TRUE(home);
    TapNamed(*home, home->widgets(), "PveBtn2");
    Step(60);
    const auto levelPage = PanelManager::Get<QM01::PVEPanel>();
    ASSERT_TRUE(levelPage && levelPage->isShown());
    TapNamed(*levelPage, levelPage->widgets(), "PlayBtn");
    ASSERT_TRUE(MatchLoads(map)) << map << " never started";
    EXPECT_EQ(QM01::GameInfoProxy::Instance().GameMode, ::GameMode::PVE);
  }
};

TEST_F(MenuEnteredLevel, TheFirstLevelIsWonPaidMultipliedAndUnlocksTheSecond) {
  player().SetCurCoin(1000);
  const auto levels = QM01::PVELevelProxy::Instance().LeveList();
  ASSERT_GE(levels.size(), 2u);
  ASSERT_FALSE(levels[1]->Unlocked());
  ASSERT_NO_FATAL_FAILURE(PlayFromTheLevelPage(levels[0]->MapName));
  ASSERT_TRUE(PilotWins(false)) << "the pilot lost level 1";
  const auto results = Results();
  ASSERT_TRUE(results);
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

  ASSERT_TRUE(BackOnTheHomePage());
  Step(120);
  EXPECT_FALSE(PanelManager::Get<QM01::SettlementPanel>());
  EXPECT_EQ(player().CurCoin(), before + multiplier * total) << "the menu credits the rest";
  EXPECT_EQ(QM01::MenuPanel::GetSettlementCoin(), 0);
  EXPECT_TRUE(levels[1]->Unlocked());
  EXPECT_EQ(store().GetInt("PVELevelModel_Unlocked_2", 0), 1);
  EXPECT_EQ(levels[0]->PassLevelCnt(), 1);
  EXPECT_EQ(player().PVEUnLockMaxLevelId(), 2);
}

// Past level 3 the continue button keeps its own place, so the wheel's own button takes the tap.
TEST_F(MenuEnteredLevel, TheFourthLevelIsWonItsWheelStoppedByATapAndItsAdPaid) {
  const auto levels = QM01::PVELevelProxy::Instance().LeveList();
  ASSERT_GE(levels.size(), 5u);
  // The first three levels cleared, as their results would have left them.
  for (std::size_t cleared = 0; cleared < 3; ++cleared) {
    levels[cleared]->SetPassLevelCnt(1);
    levels[cleared + 1]->SetUnlocked(true);
  }
  ASSERT_EQ(player().PVEUnLockMaxLevelId(), 4);
  ASSERT_NO_FATAL_FAILURE(PlayFromTheLevelPage(levels[3]->MapName));
  EXPECT_EQ(player().CurPVELevelId(), 4) << "the page opens on the furthest level";
  ASSERT_TRUE(PilotWins(false)) << "the pilot lost level 4";
  const auto results = Results();
  ASSERT_TRUE(results);
  const int before = results->PageData->CurCoinCnt;
  const int total = results->PageData->LevelData.GetCoinNum;
  EXPECT_EQ(results->PageData->LevelData.CurrentLevelId, 4);
  Step(Frames(9.0f));
  EXPECT_EQ(player().CurCoin(), before + total) << "credited during the reveal";

  TapNamed(*results, results->widgets(), "BtnRewardX2");
  ASSERT_TRUE(results) << "the tap left the results";
  const int multiplier = results->wheel->RewardDoubling;
  EXPECT_GE(multiplier, 2) << "the tap did not stop the wheel";
  EXPECT_LE(multiplier, 5);
  Step(Frames(1.2f));
  ASSERT_EQ(ads.asked, std::vector<std::string>{"SettlementRewardPanel"});
  ads.Pay();

  ASSERT_TRUE(BackOnTheHomePage());
  Step(120);
  EXPECT_EQ(player().CurCoin(), before + multiplier * total) << "the menu credits the rest";
  EXPECT_EQ(levels[3]->PassLevelCnt(), 1);
  EXPECT_TRUE(levels[4]->Unlocked());
  EXPECT_EQ(store().GetInt("PVELevelModel_Unlocked_5", 0), 1);
  EXPECT_EQ(player().PVEUnLockMaxLevelId(), 5);
}

}  // namespace
