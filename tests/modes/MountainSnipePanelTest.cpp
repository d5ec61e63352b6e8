/*
 * Drives the chapter page through its widgets and reads the result from the widgets, the key-value
 * store and the recorded commands, scene loads and ads. A chapter's counter decides what the page
 * shows: the levels below it are marked as passed, the level at it is selected, and the page of
 * sixteen that contains it is opened. Tests set the counters or the last chapter before calling
 * Open, since the page is built from them at that point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/EntryPanelFixture.h"
#include "modes/MountainSnipeChapter.h"
#include "modes/MountainSnipeLevel.h"
#include "modes/MountainSnipePanel.h"
#include "profile/GameInfoProxy.h"
#include "profile/MountainSnipeChapterProxy.h"
#include "sdk/MainThreadExecuter.h"

namespace {

using QM01::CmdEnum;
using QM01::MountainSnipePanel;

class ChapterPage : public EntryPanelFixture {
 protected:
  void Open() {
    page = engine::PanelManager::Open<MountainSnipePanel>();
    ASSERT_TRUE(page);
    Step();
  }
  static QM01::MountainSnipeChapterProxy& Chapters() {
    return QM01::MountainSnipeChapterProxy::Instance();
  }
  // A missing widget counts as off. Only the widget's own switch is read, so a hidden parent
  // doesn't matter here.
  static bool On(const engine::Ref<engine::Transform>& t) {
    return t && t->gameObject().activeSelf();
  }
  // Which level widgets show as selected and as passed, by index.
  std::vector<int> Marked(bool selected) const {
    // Collects zero-based indices, so a result can be compared directly with a chapter's counter.
    std::vector<int> out;
    for (std::size_t i = 0; i < page->LevelUIList.size(); ++i) {
      const auto& level = page->LevelUIList[i];
      if (On(selected ? level->ImgSelected : level->ImgPass)) out.push_back(static_cast<int>(i));
    }
    return out;
  }
  // The end is excluded: Range(0, 3) gives 0, 1, 2, which is what a counter of 3 marks as passed.
  static std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i < to; ++i) out.push_back(i);
    return out;
  }
  // The grid slides left by 848 for each page, so page 0 rests at 0, page 1 at -848 and page 2 at
  // -1696.
  float GridX() const {
    return page->widgets().Get<engine::RectTransform>("LevelGrid")->anchoredPosition().x;
  }
  void TapWidget(std::string_view name) {
    TapAt(*page, PathBelow(*page, *page->widgets().Find(name)));
  }

  engine::Ref<MountainSnipePanel> page;
};

TEST_F(ChapterPage, ANewPlayerSeesTheFirstChapterWithItsFirstLevelSelected) {
  Open();
  ASSERT_EQ(page->ChapterUIList.size(), 2u);
  EXPECT_TRUE(On(page->ChapterUIList[0]->ImgSelected));
  EXPECT_FALSE(On(page->ChapterUIList[1]->ImgSelected));
  EXPECT_EQ(page->ChapterUIList[1]->TxtName->text, Language::GetLanguage(LanguageKey::Transfer));
  ASSERT_EQ(page->LevelUIList.size(), 16u);
  EXPECT_EQ(page->LevelUIList[15]->TxtID->text, "16");
  EXPECT_EQ(Marked(true), std::vector<int>{0});
  EXPECT_TRUE(Marked(false).empty());
  EXPECT_EQ(page->LevelPage, 0);
  EXPECT_FLOAT_EQ(GridX(), 0.0f);
  EXPECT_FALSE(page->LevelUIList[0]->BtnStart->interactable);
}

TEST_F(ChapterPage, AChapterPastItsFirstPageOpensOnThePageOfItsNextLevel) {
  // With sixteen levels to a page, a counter of 16 marks indices 0 to 15 as passed and selects
  // index 16, the first on page 1. Two pages are built to reach it, hence 32 widgets.
  Chapters().ChapterList[0].SetLastLevelId(16);
  Open();
  ASSERT_EQ(page->LevelUIList.size(), 32u);
  EXPECT_EQ(Marked(true), std::vector<int>{16});
  EXPECT_EQ(Marked(false), Range(0, 16));
  EXPECT_EQ(page->LevelPage, 1);
  EXPECT_FLOAT_EQ(GridX(), -848.0f);
}

TEST_F(ChapterPage, NextPageAddsEmptyLevelsPastTheLastBuiltPageAndLastPageStopsAtTheFirst) {
  Chapters().ChapterList[0].SetLastLevelId(3);
  Open();
  // Already on page 0, so the tap must leave both the page and the grid where they are.
  TapWidget("BtnLast");
  EXPECT_EQ(page->LevelPage, 0);
  EXPECT_FLOAT_EQ(GridX(), 0.0f);
  TapWidget("BtnNext");
  // The new page adds sixteen widgets without touching the counter, so the selection stays on
  // index 3 and the added levels are neither selected nor passed.
  EXPECT_EQ(page->LevelUIList.size(), 32u);
  EXPECT_EQ(Marked(true), std::vector<int>{3});
  EXPECT_EQ(Marked(false), Range(0, 3));
  EXPECT_EQ(page->LevelUIList[31]->TxtID->text, "32");
  // The grid slides instead of jumping: it is still on its way after nine frames and has arrived
  // after twelve more.
  Step(9);
  EXPECT_GT(GridX(), -848.0f);
  Step(12);
  EXPECT_FLOAT_EQ(GridX(), -848.0f);
  TapWidget("BtnNext");
  Step(20);
  EXPECT_EQ(page->LevelUIList.size(), 48u);
  EXPECT_FLOAT_EQ(GridX(), -1696.0f);
  TapWidget("BtnLast");
  Step(20);
  // Going back keeps the widgets already built, so the count stays at 48 while the grid returns to
  // page 1.
  EXPECT_EQ(page->LevelUIList.size(), 48u);
  EXPECT_FLOAT_EQ(GridX(), -848.0f);
}

TEST_F(ChapterPage, SwitchingChaptersRebuildsFromEachCounterAndSavesTheChoice) {
  // The counters need different page counts: 20 falls on the second page and builds 32 widgets,
  // while 2 fits on the first and builds 16. Levels left over from the other chapter would show in
  // the sizes below.
  Chapters().ChapterList[0].SetLastLevelId(20);
  Chapters().ChapterList[1].SetLastLevelId(2);
  Open();
  TapAt(*page, PathBelow(*page, page->ChapterUIList[1]->BtnIcon->transform()));
  Step();
  // The default of -1 tells a missing key from a saved chapter 0.
  EXPECT_EQ(store().GetInt("MountainSnipeLastChapterID", -1), 1);
  EXPECT_TRUE(On(page->ChapterUIList[1]->ImgSelected));
  EXPECT_FALSE(On(page->ChapterUIList[0]->ImgSelected));
  EXPECT_EQ(page->LevelUIList.size(), 16u);
  EXPECT_EQ(Marked(true), std::vector<int>{2});
  page->SeleictChapter(0);
  Step();
  EXPECT_EQ(page->LevelUIList.size(), 32u);
  EXPECT_EQ(Marked(true), std::vector<int>{20});
  EXPECT_EQ(store().GetInt("MountainSnipeLastChapterID", -1), 0);
}

TEST_F(ChapterPage, AChapterIdThatNamesNoChapterChangesNothing) {
  Chapters().SetLastChapterId(1);
  Open();
  // With two chapters the valid ids are 0 and 1, so these cover the first id past the end, a
  // negative one and one far outside.
  for (int id : {2, -1, 99}) page->SeleictChapter(id);
  EXPECT_TRUE(log().Contains("MountainSnipePanel: no chapter 99"));
  EXPECT_EQ(Chapters().LastChapterId(), 1);
  EXPECT_TRUE(On(page->ChapterUIList[1]->ImgSelected));
  EXPECT_EQ(page->LevelUIList.size(), 16u);
}

TEST_F(ChapterPage, ThePageFadesInOverHalfASecondAndAClosedPageEndsTheFade) {
  Open();
  const auto group = page->gameObject().GetComponent<engine::CanvasGroup>();
  ASSERT_TRUE(group);
  EXPECT_LT(group->alpha, 0.1f);
  // At sixty frames a second the fade takes thirty frames, so these fifteen end near the middle of
  // it and the next twenty pass its end.
  Step(15);
  EXPECT_GT(group->alpha, 0.4f);
  EXPECT_LT(group->alpha, 0.7f);
  Step(20);
  EXPECT_GE(group->alpha, 1.0f);

  engine::PanelManager::Hide(*page);
  engine::PanelManager::Open<MountainSnipePanel>();
  // Five frames leave the reopened page in mid-fade when it is closed. The forty after the close
  // outlast the fade, so a sequence still bound to the page would have had time to run.
  Step(5);
  engine::PanelManager::Close<MountainSnipePanel>();
  Step(40);
  EXPECT_FALSE(engine::PanelManager::Get<MountainSnipePanel>());
  // The executer's host lives on, its fade gone with the page.
  EXPECT_TRUE(::MainThreadExecuter::Instance());
  EXPECT_EQ(::MainThreadExecuter::Instance()->runningSequenceCount(), 0);
}

TEST_F(ChapterPage, TheTopBarCreditsCoinsByAdAndHomeGoesToTheWeaponsWithTheirPlayButton) {
  player().SetCurCoin(300);
  Open();
  TapWidget("CoinImg");
  const auto offer = engine::PanelManager::Get("GetCoinByADPanel");
  ASSERT_TRUE(offer);
  TapAt(*offer, "ImgBG/BtnWatchAD");
  // The coin text reaches its new value some time after the credit, so the frames run before 300 +
  // 1200 is read from the label.
  Step(300);
  EXPECT_EQ(PayloadsOf(CmdEnum::PlayerObtainCoin), std::vector<int>{1200});
  EXPECT_EQ(page->widgets().Get<engine::Text>("CoinCntText")->text, "1500");

  TapWidget("HomeBtn");
  EXPECT_FALSE(page->isShown());
  const auto weapons = engine::PanelManager::Get("WeaponPanel");
  ASSERT_TRUE(weapons);
  const auto play = weapons->transform().Find("ButtomRoot/PlayBtn");
  EXPECT_TRUE(play && play->gameObject().activeInHierarchy());
}

TEST_F(ChapterPage, TheFirstPlayStartsTheChosenChapterAndLaterOnesWaitForTheAd) {
  Chapters().SetLastChapterId(1);
  Open();
  TapWidget("PlayBtn");
  // The first play finds no StartInterstitial key, so it skips the ad and writes the key. The
  // second play finds the key and waits.
  EXPECT_TRUE(ads.positions.empty());
  EXPECT_TRUE(store().HasKey("StartInterstitial"));
  EXPECT_EQ(QM01::GameInfoProxy::Instance().GameMode, ::GameMode::MountainSnipe);
  EXPECT_EQ(loadedScenes, std::vector<std::string>{"Transfer"});
  EXPECT_EQ(CountOf(CmdEnum::GameInfoGameModeToMountainSnipe), 1);
  EXPECT_EQ(CountOf(CmdEnum::ReduceEquippedWeaponTryUseCnt), 1);
  ASSERT_TRUE(QM01::GameInfoProxy::Instance().MountainSnipeInfo);
  // The chapter's counter is still zero, and its first level starts with id 1: level ids count
  // from one, widget indices from zero.
  EXPECT_EQ(QM01::GameInfoProxy::Instance().MountainSnipeInfo->CurrentLevelId, 1);

  // The loading screen closed the page; the next visit plays after an interstitial.
  Open();
  page->OnPlayBtnClick();
  EXPECT_EQ(ads.positions, std::vector<std::string>{"MountaninSniePanel"});
  // Still one load, because the second waits inside the held action until the test runs it.
  EXPECT_EQ(loadedScenes.size(), 1u);
  ads.held();
  EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Transfer", "Transfer"}));
  EXPECT_EQ(CountOf(CmdEnum::GameInfoGameModeToMountainSnipe), 2);
}

}  // namespace
