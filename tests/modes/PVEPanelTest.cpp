/*
 * Drives the level page from its opening to the start of a match. Tests put levels, stars and
 * coins into the models, open the page, then tap or call its handlers, and compare widgets,
 * mediator data and recorded commands. Opening selects the highest unlocked level, and later model
 * changes reach the open page through its mediator, so most setup comes before Open. Parameterized
 * cases cover the rounding and scaling of the headshot line, the star bar and the progress marker.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "modes/EntryPanelFixture.h"
#include "modes/PVEGiftBox.h"
#include "modes/PVELevelButton.h"
#include "modes/PVEPanel.h"
#include "modes/PVEPanelMediator.h"
#include "profile/GameInfoProxy.h"
#include "profile/PVELevelProxy.h"

namespace {

using QM01::CmdEnum;
using QM01::PVEPanel;

class LevelPage : public EntryPanelFixture {
 protected:
  void Open() {
    page = engine::PanelManager::Open<PVEPanel>();
    ASSERT_TRUE(page);
    // The page gets forty frames before a test reads positions or taps a level in the strip.
    Step(40);
  }
  // Returns the mediator's live data and not a copy, so a later call sees changes made by a tap.
  // The page must be open.
  const QM01::PVEPageData& Page() const { return page->mediator->PageData; }
  // Level ids start at 1 and the list at 0, so level 12 is element 11. Nothing checks the range
  // here; id 0 would turn into a huge index, so callers pass only ids from the table.
  static QM01::PVELevelModel& Level(int id) {
    return *QM01::PVELevelProxy::Instance().LeveList()[static_cast<std::size_t>(id - 1)];
  }
  static void UnlockUpTo(int id) {
    // Starts at 2 because level 1 needs no unlocking; UnlockUpTo(1) therefore changes nothing.
    for (int i = 2; i <= id; ++i) Level(i).SetUnlocked(true);
  }
  // Three stars on each of the first levels until `stars` are given.
  static void GiveStars(int stars) {
    // The last level gets the remainder: 57 stars fill nineteen levels with three each, while 50
    // would fill sixteen and give the next one two. The counts are set, not added, so a second
    // call with a larger total replaces the first.
    for (int id = 1; stars > 0; ++id, stars -= 3) Level(id).SetStarCnt(std::min(stars, 3));
  }
  std::string Text(std::string_view name) const { return TextOf(page->widgets(), name); }
  bool Shown(std::string_view name) const {
    const engine::Ref<engine::Transform> t = page->widgets().Find(name);
    return t && t->gameObject().activeInHierarchy();
  }
  engine::Ref<QM01::PVELevelButton> Button(int id) const {
    return page->levelBtnList[static_cast<std::size_t>(id - 1)];
  }
  bool ButtonPart(int id, std::string_view part) const {
    // A part inside a hidden root counts as hidden. This lets tests tell the locked, unlocked and
    // highest-unlocked looks apart, since each has its own root under the button.
    const engine::Ref<engine::Transform> t = Button(id)->transform().Find(part);
    return t && t->gameObject().activeInHierarchy();
  }
  void TapLevel(int id, std::string_view part = "Root/SwitchBtn") {
    TapAt(*page, PathBelow(*page, Button(id)->transform()) + "/" + std::string(part));
  }
  void TapWidget(std::string_view name) {
    TapAt(*page, PathBelow(*page, *page->widgets().Find(name)));
  }
  // The strip's offset from the view's centre.
  float ContentX() const {
    // Half of the 1280-wide view is taken off, so an anchored position of 0 reads as -640.
    return page->widgets().Get<engine::RectTransform>("LevelContent")->anchoredPosition().x -
           640.0f;
  }

  engine::Ref<PVEPanel> page;
};

TEST_F(LevelPage, OpeningSelectsTheHighestUnlockedLevelSavesItAndDrawsTheStrip) {
  UnlockUpTo(12);
  // The saved level 3 is also unlocked, so the test shows that opening prefers the highest
  // unlocked level over the saved one.
  player().SetCurPVELevelId(3);
  Open();
  EXPECT_EQ(Page().CurLevelId, 12);
  EXPECT_EQ(PayloadsOf(CmdEnum::PVESwitchLevel), std::vector<int>{12});
  EXPECT_EQ(player().CurPVELevelId(), 12);
  ASSERT_EQ(page->levelBtnList.size(), QM01::PVELevelProxy::Instance().LeveList().size());
  EXPECT_EQ(Text("KillCntText"),
            Language::GetLanguage(LanguageKey::Kills) + ": " + std::to_string(Level(12).EnemyNum));
  EXPECT_TRUE(ButtonPart(12, "Root/MaxUnLockRoot/MaxUnLockSelectImg"));
  EXPECT_TRUE(ButtonPart(11, "Root/UnLockRoot/UnLockNormalImg"));
  EXPECT_TRUE(ButtonPart(13, "Root/LockRoot"));
  EXPECT_FALSE(Button(13)->SwitchBtn->interactable);
  EXPECT_NEAR(Button(12)->Root->localScale().x, 1.7f, 1e-3f);
  // The strip rests with the highest unlocked level in the middle.
  EXPECT_NEAR(ContentX(), -(179.0f * 12 + 60.0f), 0.5f);

  // A second opening reuses the pooled buttons.
  const engine::Ref<QM01::PVELevelButton> first = Button(1);
  // Hidden and not closed, so the page keeps its buttons and the pointer comparison below has
  // something to compare.
  engine::PanelManager::Hide(*page);
  engine::PanelManager::Open<PVEPanel>();
  Step();
  EXPECT_EQ(Button(1).get(), first.get());
  // The buttons are split between two pools, and together these must account for the whole strip;
  // a larger sum would mean the second opening had made new ones.
  EXPECT_EQ(page->LevelBtn1PooList.size() + page->LevelBtn2PooList.size(),
            page->levelBtnList.size());
}

TEST_F(LevelPage, TappingAnUnlockedLevelSelectsItAndALockedOneIsRefused) {
  UnlockUpTo(5);
  Open();
  TapLevel(3);
  // The 5 comes from opening the page and the 3 from the tap.
  EXPECT_EQ(PayloadsOf(CmdEnum::PVESwitchLevel), (std::vector<int>{5, 3}));
  EXPECT_EQ(Page().CurLevelId, 3);
  EXPECT_TRUE(ButtonPart(3, "Root/UnLockRoot/UnLockSelectImg"));
  EXPECT_TRUE(ButtonPart(5, "Root/MaxUnLockRoot/MaxUnLockNormalImg"));
  EXPECT_EQ(Text("KillCntText"),
            Language::GetLanguage(LanguageKey::Kills) + ": " + std::to_string(Level(3).EnemyNum));
  TapLevel(6);
  // The direct call goes past the disabled button, so the handler itself must refuse a locked
  // level too.
  page->OnLevelBtnClick(6);
  EXPECT_EQ(CountOf(CmdEnum::PVESwitchLevel), 2);
  EXPECT_EQ(Page().CurLevelId, 3);
}

TEST_F(LevelPage, LevelIdsOutsideTheTableAreIgnored) {
  Open();
  // Opening the page already sends commands, so the count is taken afterwards and compared, not
  // expected to be zero.
  const int sent = static_cast<int>(commands.size());
  // The table ends at level 180, so 0 and 181 are the nearest ids outside it on either side.
  for (int id : {0, -1, 181, 100000}) {
    page->OnLevelBtnClick(id);
    page->OnRewardCoinClick(id);
  }
  EXPECT_EQ(static_cast<int>(commands.size()), sent);
  // A selection that names no level starts nothing.
  page->mediator->PageData.CurLevelId = 500;
  // The selection was written straight into the mediator's data, past the click handler that would
  // have refused 500, so the play button has to look the level up again.
  page->OnPlayBtnClick();
  EXPECT_TRUE(log().Contains("PVEPanel: level 500 is not in the level table; no match started"));
  EXPECT_EQ(CountOf(CmdEnum::GameInfoGameModeToPVEAndCreatePVE), 0);
  EXPECT_TRUE(loadedScenes.empty());
}

struct HeadshotCase {
  int enemies;
  std::string shown;
};

class HeadshotLine : public LevelPage, public ::testing::WithParamInterface<HeadshotCase> {};

TEST_P(HeadshotLine, ShowsAThirdOfTheEnemiesRoundedUp) {
  // Changed before Open, because the line is written when the page is drawn. Seven enemies give 7
  // / 3 = 2.33, shown as 3, and two give 0.67, shown as 1.
  Level(1).EnemyNum = GetParam().enemies;
  Open();
  EXPECT_EQ(Text("KillHeadCntText"),
            Language::GetLanguage(LanguageKey::Headshots) + ":" + GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Enemies, HeadshotLine,
                         ::testing::Values(HeadshotCase{6, "2"}, HeadshotCase{7, "3"},
                                           HeadshotCase{2, "1"}));

TEST_F(LevelPage, ACoinBubbleOpensOnlyOnceItsLevelIsPassedAndPaysOnce) {
  UnlockUpTo(10);
  player().SetCurCoin(100);
  Open();
  ASSERT_EQ(Level(10).CoinCnt, 1000);
  EXPECT_TRUE(ButtonPart(10, "Root/RewardCoinRoot"));
  // The level is unlocked but not yet passed, so the bubble is visible and can't be collected. It
  // also takes the place of the level number.
  EXPECT_FALSE(Button(10)->RewardCoinRoot->interactable);
  EXPECT_FALSE(ButtonPart(10, "Root/LevelIdText"));
  // The play prompt waits for the bubble.
  EXPECT_FALSE(ButtonPart(10, "Root/MaxUnLockRoot/MaxUnLockPromptImg"));
  TapLevel(10, "Root/RewardCoinRoot");
  EXPECT_EQ(CountOf(CmdEnum::PlayerObtainCoin), 0);

  // A clear opens the next level and passes this one.
  Level(11).SetUnlocked(true);
  Level(10).SetPassLevelCnt(1);
  // No frame passes after the model changes: the pass count reaches the button at once through the
  // page's listeners.
  EXPECT_TRUE(Button(10)->RewardCoinRoot->interactable);
  // This tap goes to the level's own button and not to the bubble's path, and it still collects
  // the coins.
  TapLevel(10);
  EXPECT_EQ(PayloadsOf(CmdEnum::PlayerObtainCoin), std::vector<int>{1000});
  EXPECT_EQ(PayloadsOf(CmdEnum::PVELevelIsReceiveCoin), std::vector<int>{10});
  EXPECT_EQ(player().CurCoin(), 1100);
  EXPECT_FALSE(ButtonPart(10, "Root/RewardCoinRoot"));
  EXPECT_TRUE(ButtonPart(10, "Root/LevelIdText"));
  // Claims again without a tap, since the bubble is gone by now; the handler must remember that
  // level 10 has paid.
  page->OnRewardCoinClick(10);
  EXPECT_EQ(CountOf(CmdEnum::PlayerObtainCoin), 1);
  // The balance is already 1100 in the model, while the label needs time to reach it.
  Step(240);
  EXPECT_EQ(Text("CoinCntText"), "1100");
}

struct StarBarCase {
  int stars;
  float fill;
};

class StarBar : public LevelPage, public ::testing::WithParamInterface<StarBarCase> {};

// The boxes stand at 30, 60 and 90 stars, at fills of 0.189, 0.542 and 0.921. Between boxes the
// fill is the share of the next box's total times that box's fill: 45 stars give 45 / 60 * 0.542 =
// 0.4065, not a share of the gap from 30 to 60.
TEST_P(StarBar, FillsTowardTheNextBoxInTheRound) {
  GiveStars(GetParam().stars);
  Open();
  EXPECT_EQ(Text("TotalStarCntText"), std::to_string(GetParam().stars));
  EXPECT_NEAR(page->widgets().Get<engine::Image>("GiftBoxProcess")->fillAmount(), GetParam().fill,
              1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Stars, StarBar,
                         ::testing::Values(StarBarCase{0, 0.0f}, StarBarCase{30, 0.189f},
                                           StarBarCase{45, 45.0f / 60.0f * 0.542f},
                                           StarBarCase{75, 75.0f / 90.0f * 0.921f},
                                           StarBarCase{90, 0.921f}));

TEST_F(LevelPage, AStarBoxOpensOnceItsStarsAreReachedAndAFullRoundRaisesTheThresholds) {
  // 57 lies between the first two thresholds, so the iron box at 30 can be opened and the silver
  // one at 60 can't.
  GiveStars(57);
  Open();
  const auto iron = page->widgets().Get<QM01::PVEGiftBox>("IronGiftBox");
  const auto silver = page->widgets().Get<QM01::PVEGiftBox>("SilverGiftBox");
  EXPECT_TRUE(iron->Button->interactable);
  EXPECT_FALSE(silver->Button->interactable);
  TapWidget("SilverGiftBox");
  EXPECT_EQ(CountOf(CmdEnum::PVEPanelOpenMapGiftBox), 0);

  TapWidget("IronGiftBox");
  EXPECT_EQ(interactions, std::vector<int>{0});
  EXPECT_EQ(CountOf(CmdEnum::PVEPanelOpenMapGiftBox), 1);
  EXPECT_TRUE(Page().IronBox.IsOpened);
  EXPECT_TRUE(iron->BoxOpenImg->gameObject().activeSelf());
  EXPECT_FALSE(iron->BoxCloseImg->gameObject().activeSelf());
  EXPECT_FALSE(iron->Button->interactable);

  // The other two boxes are reached and opened, and the page is built again.
  GiveStars(90);
  // The iron box was opened by the tap above. With the other two marked here the round is
  // complete, and the next opening of the page starts a new one.
  auto& levels = QM01::PVELevelProxy::Instance();
  levels.SilverBox()->SetIsOpened(true);
  levels.GoldBox()->SetIsOpened(true);
  engine::PanelManager::Close<PVEPanel>();
  Step();
  Open();
  EXPECT_EQ(Page().GiftBoxObtainRound, 1);
  EXPECT_EQ(player().PVEGiftBoxObtainRound(), 1);
  // A full round adds 90 to each threshold: 30, 60 and 90 become 120, 150 and 180, and the boxes
  // are closed again.
  EXPECT_EQ(Page().IronBox.OpenStarCnt, 120);
  EXPECT_EQ(Page().SilverBox.OpenStarCnt, 150);
  EXPECT_EQ(Page().GoldBox.OpenStarCnt, 180);
  EXPECT_FALSE(Page().IronBox.IsOpened || Page().SilverBox.IsOpened || Page().GoldBox.IsOpened);
  // Looked up again because the earlier references belong to the page that was closed.
  EXPECT_EQ(page->widgets().Get<QM01::PVEGiftBox>("IronGiftBox")->OpenStarNumText->text, "120");
}

struct MilestoneCase {
  int level;
  int sixths;
};

class Milestone : public LevelPage, public ::testing::WithParamInterface<MilestoneCase> {};

TEST_P(Milestone, TheMarkerStandsAtTheLastSixthReached) {
  UnlockUpTo(GetParam().level);
  Open();
  const auto start = page->widgets().Find("ImgProgressBg")->position().x;
  const auto end = page->widgets().Find("ImgEndPoint")->position().x;
  // The marker moves in whole steps of thirty levels while the bar below it is continuous. Level
  // 95 puts the marker at three sixths, but fills the bar to 95 / 180 = 0.528.
  EXPECT_NEAR(page->widgets().Find("ImgLandmark")->position().x,
              start + (end - start) * static_cast<float>(GetParam().sixths) / 6.0f, 0.01f);
  EXPECT_NEAR(page->widgets().Get<engine::Image>("ImgProgressValue")->fillAmount(),
              std::min(1.0f, static_cast<float>(GetParam().level) / 180.0f), 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Levels, Milestone,
                         ::testing::Values(MilestoneCase{1, 0}, MilestoneCase{29, 0},
                                           MilestoneCase{30, 1}, MilestoneCase{95, 3},
                                           MilestoneCase{180, 6}));

TEST_F(LevelPage, TheStripSnapsBackFromBeyondTheHighestUnlockedLevel) {
  UnlockUpTo(3);
  Open();
  const float rest = ContentX();
  // Level 3 would need an offset of only 179 * 3 + 60 = 597, less than half the view, so the strip
  // rests at its left end instead of centring the level.
  EXPECT_NEAR(rest, -640.0f, 0.5f);
  Step(60);
  PanelGestures::Drag(*page, "Bg/LevelSV", {-700.0f, 0.0f}, 10);
  // Read right after the drag, before the snap has brought the strip back; without this check a
  // strip that never moved would pass the last one.
  EXPECT_LT(ContentX(), rest - 300.0f);
  Step(90);
  EXPECT_NEAR(ContentX(), rest, 0.5f);
}

TEST_F(LevelPage, TheFirstPlayFromTheHomePageLoadsTheLevelWithoutAnAd) {
  UnlockUpTo(4);
  OpenMenu();
  Tap(*home, home->widgets(), "PveBtn2");
  page = engine::PanelManager::Get<PVEPanel>();
  ASSERT_TRUE(page && page->isShown());
  EXPECT_FALSE(home->isShown() || bar->isShown());
  // The ad is skipped only while this key is absent, so the test first makes sure that nothing on
  // the way here has written it.
  ASSERT_FALSE(store().HasKey("StartInterstitial"));
  // Drops the commands sent while the menu and the page were opening, so the counts below belong
  // to the play button.
  commands.clear();
  TapWidget("PlayBtn");
  EXPECT_TRUE(ads.positions.empty());
  EXPECT_TRUE(store().HasKey("StartInterstitial"));
  EXPECT_EQ(QM01::GameInfoProxy::Instance().GameMode, ::GameMode::PVE);
  EXPECT_EQ(loadedScenes, std::vector<std::string>{Level(4).MapName});
  EXPECT_EQ(CountOf(CmdEnum::GameInfoGameModeToPVEAndCreatePVE), 1);
  EXPECT_EQ(CountOf(CmdEnum::ReduceEquippedWeaponTryUseCnt), 1);
  ASSERT_TRUE(QM01::GameInfoProxy::Instance().PVEInfo);
  EXPECT_EQ(QM01::GameInfoProxy::Instance().PVEInfo->CurrentLevelId, 4);
}

TEST_F(LevelPage, LaterPlaysWaitForTheInterstitialThenLoadOnce) {
  // The presence of the key is what matters: a stored 0 is enough to make this a later play.
  store().SetInt("StartInterstitial", 0);
  UnlockUpTo(2);
  Open();
  TapWidget("PlayBtn");
  EXPECT_EQ(ads.positions, std::vector<std::string>{"PVEPanel"});
  EXPECT_TRUE(loadedScenes.empty());
  // Neither the match nor the scene load may begin while the ad is held; both follow from the
  // action run below.
  EXPECT_EQ(CountOf(CmdEnum::GameInfoGameModeToPVEAndCreatePVE), 0);
  ads.held();
  EXPECT_EQ(loadedScenes, std::vector<std::string>{Level(2).MapName});
  // The loading screen takes over from the veil and the page.
  EXPECT_TRUE(engine::PanelManager::Get("LoadingPanel"));
  EXPECT_EQ(CountOf(CmdEnum::GameInfoGameModeToPVEAndCreatePVE), 1);
  EXPECT_EQ(CountOf(CmdEnum::ReduceEquippedWeaponTryUseCnt), 1);
}

TEST_F(LevelPage, TheTopBarCreditsCoinsByAdAndGoesHome) {
  player().SetCurCoin(300);
  Open();
  TapWidget("AdObtainCoinBtn");
  const auto offer = engine::PanelManager::Get("GetCoinByADPanel");
  ASSERT_TRUE(offer);
  TapAt(*offer, "ImgBG/BtnWatchAD");
  Step(60);
  EXPECT_EQ(PayloadsOf(CmdEnum::PlayerObtainCoin), std::vector<int>{1200});
  // The page's data has the new total after sixty frames, but the label is read only after 240
  // more, once it has finished counting up.
  EXPECT_EQ(Page().CurCoinCnt, 1500);
  Step(240);
  EXPECT_EQ(Text("CoinCntText"), "1500");

  TapWidget("HomeBtn");
  EXPECT_FALSE(page->isShown());
  EXPECT_TRUE(engine::PanelManager::Get("HomePanel") && engine::PanelManager::Get("MenuPanel"));
}

TEST_F(LevelPage, ClosingRemovesTheMediator) {
  Open();
  engine::PanelManager::Close<PVEPanel>();
  Step();
  // The level models belong to the proxy and outlive the page. A mediator still registered here
  // would go on receiving their events, such as the star change that follows.
  EXPECT_EQ(HxFramework::MVC::HxApplicationBasse::Instance()->RetrieveMediator(
                std::string(QM01::PVEPanelMediator::NAME)),
            nullptr);
  // Events after the close reach no page.
  Level(1).SetStarCnt(2);
}

}  // namespace
