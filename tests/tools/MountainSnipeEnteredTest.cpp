#include <gtest/gtest.h>

#include <string>

#include "MenuEnteredLevelFixture.h"
#include "engine/ui/PanelManager.h"
#include "menu/MenuPanel.h"
#include "modes/MountainSnipeChapter.h"
#include "modes/MountainSnipeLevel.h"
#include "modes/MountainSnipePanel.h"
#include "modes/SettlementPanel.h"
#include "profile/GameInfoProxy.h"
#include "profile/MountainSnipeChapterProxy.h"
#include "support/PanelGestures.h"

namespace {

using engine::PanelManager;
using QM01::MountainSnipePanel;

// A mountain-snipe chapter played from its page, through taps: the page has no way in from the
// menu yet, so it is opened as the mode host would open it.
class MountainSnipeEntered : public MenuEnteredLevelFixture {
 protected:
  static QM01::MountainSnipeChapterProxy& chapters() {
    return QM01::MountainSnipeChapterProxy::Instance();
  }
  static bool On(const engine::Ref<engine::Transform>& t) {
    return t && t->gameObject().activeSelf();
  }
};

TEST_F(MountainSnipeEntered, AChapterPickedOnItsPageIsWonPaidAndAdvancesToItsNextLevel) {
  ASSERT_GE(chapters().ChapterList.size(), 2u);
  const auto page = PanelManager::Open<MountainSnipePanel>();
  ASSERT_TRUE(page);
  Step(60);
  PanelGestures::Tap(*page, "ChapterGrid/Chapter1/BtnIcon");
  EXPECT_EQ(chapters().LastChapterId(), 1);
  EXPECT_EQ(store().GetInt("MountainSnipeLastChapterID", -1), 1);
  TapNamed(*page, page->widgets(), "PlayBtn");
  const std::string map = chapters().ChapterList[1].MapName;
  ASSERT_TRUE(MatchLoads(map)) << map << " never started";
  EXPECT_EQ(QM01::GameInfoProxy::Instance().GameMode, ::GameMode::MountainSnipe);
  ASSERT_TRUE(PilotWins(true)) << "the pilot lost " << map;

  const auto results = Results();
  ASSERT_TRUE(results);
  const int before = results->PageData->CurCoinCnt;
  const int total = results->PageData->LevelData.GetCoinNum;
  EXPECT_TRUE(results->PageData->LevelData.IsLevelWin);
  EXPECT_FALSE(results->PageData->WeaponData) << "a chapter gives no fragments";
  EXPECT_GE(total, 100 + 100) << "the base and the kill line at least";
  Step(Frames(9.0f));
  EXPECT_TRUE(results->widgets().Shown("Victory"));
  EXPECT_EQ(player().CurCoin(), before + total) << "credited during the reveal";

  // A new player's continue button stands over the wheel's ad button: it goes on without the
  // wheel, adding nothing to what the reveal paid.
  TapNamed(*results, results->widgets(), "BtnCancel");
  ASSERT_TRUE(BackOnTheHomePage());
  Step(120);
  EXPECT_FALSE(PanelManager::Get<QM01::SettlementPanel>());
  EXPECT_TRUE(ads.asked.empty());
  EXPECT_EQ(player().CurCoin(), before + total);
  EXPECT_EQ(QM01::MenuPanel::GetSettlementCoin(), 0);
  EXPECT_EQ(chapters().ChapterList[1].LastLevelId(), 1);
  EXPECT_EQ(store().GetInt("MountainSnipeChapterLastLv_1", -1), 1);
  EXPECT_EQ(chapters().ChapterList[0].LastLevelId(), 0) << "the other chapter keeps its counter";

  // The page, opened again, stands on the chapter's next level with the first one passed.
  const auto again = PanelManager::Open<MountainSnipePanel>();
  ASSERT_TRUE(again);
  Step();
  ASSERT_GE(again->LevelUIList.size(), 2u);
  EXPECT_TRUE(On(again->ChapterUIList[1]->ImgSelected));
  EXPECT_TRUE(On(again->LevelUIList[0]->ImgPass));
  EXPECT_FALSE(On(again->LevelUIList[0]->ImgSelected));
  EXPECT_TRUE(On(again->LevelUIList[1]->ImgSelected));
  EXPECT_FALSE(On(again->LevelUIList[1]->ImgPass));
}

}  // namespace
