/*
 * Exercises the PVE level list and the three star boxes against tables the fixture writes itself.
 * The tables go down before the first proxy access, because that access loads them together with
 * the saved keys. Progress passes through level and box setters into the store and out as events,
 * while the current level, highest level and box round live in the shared player model. Restart
 * drops the singletons but keeps the store, which is how the tests tell saved state from
 * remembered state.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "profile/PVELevelProxy.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WatchADRewardBoxModelProxy.h"

using QM01::GiftBoxEnum;
using QM01::PVEGiftBoxModel;
using QM01::PVELevelModel;
using QM01::PVELevelProxy;
using QM01::ViewEnum;

namespace {

constexpr int kLevels = 30;

class PVELevels : public InventoryFixture {
 protected:
  void SetUp() override {
    InventoryFixture::SetUp();
    std::string text;
    // Row index and level number differ by one: level 4 comes from row 3, so it has 3 + 2 = 5
    // enemies and Map4.
    for (int row = 0; row < kLevels; ++row)
      text += "[" + std::to_string(row) + "]\nEnemyNum=" + std::to_string(row + 2) +
              "\nEnemyDamage=0.3\nEnemyHP=100\nMap=Map" + std::to_string(row + 1) + "\n\n";
    WriteTable("LevelData.txt", text);
    WriteTable("ADReward.txt",
               "[0]\nName=IronBox\nDisplayName=Iron\nFreeTimes=3\nProps=Gold,300:601,100,0\n\n"
               "[1]\nName=SilverBox\nDisplayName=Silver\nFreeTimes=3\nProps=Gold,600:1201,100,1\n\n"
               "[2]\nName=GoldBox\nDisplayName=Gold\nFreeTimes=3\nProps=LargeGold,1500:3001,100,2;"
               "Boots,1:2,5,1\n");
  }

  PVELevelProxy& proxy() { return PVELevelProxy::Instance(); }
  // Takes the level number, counted from 1, and at() throws for one outside the list. Fetch the
  // level again after Restart, since the list is built anew.
  PVELevelModel& Level(int n) { return *proxy().LeveList().at(n - 1); }
  QM01::PlayerModel& player() { return QM01::PlayerModelProxy::Instance().PlayerModel(); }
  // The store is left alone, so the next access rebuilds the three proxies from saved keys.
  void Restart() {
    PVELevelProxy::Reset();
    QM01::WatchADRewardBoxModelProxy::Reset();
    QM01::PlayerModelProxy::Reset();
  }
  // Opening does not turn the round by itself; a test must call ReflashGiftBox afterwards.
  void OpenAllBoxes() {
    for (GiftBoxEnum box : {GiftBoxEnum::IronBox, GiftBoxEnum::SilverBox, GiftBoxEnum::GoldBox})
      proxy().OpenGiftBox(box);
  }
  // Dereferences the three boxes, so it needs a reward table that has a row for each of them.
  std::vector<int> Thresholds() {
    return {proxy().IronBox()->OpenStarCnt(), proxy().SilverBox()->OpenStarCnt(),
            proxy().GoldBox()->OpenStarCnt()};
  }
};

TEST_F(PVELevels, FreshProfileHasLevelOneOpenAndCoinsOnEveryFifthLevel) {
  ASSERT_EQ(proxy().LeveList().size(), static_cast<std::size_t>(kLevels));
  EXPECT_TRUE(Level(1).Unlocked());
  EXPECT_EQ(store().GetInt("PVELevelModel_Unlocked_1", -1), 1);
  for (int n = 2; n <= kLevels; ++n) EXPECT_FALSE(Level(n).Unlocked()) << n;
  // Levels 5, 10 and 15 carry 500, 1000 and 1500 coins. The others start as already received, so
  // nothing is left to collect on them.
  for (int n = 1; n <= 16; ++n) {
    const bool coinLevel = n % 5 == 0;
    EXPECT_EQ(Level(n).IsReceiveCoin(), !coinLevel) << n;
    EXPECT_EQ(Level(n).CoinCnt, coinLevel ? n / 5 * 500 : 0) << n;
  }
  // The "received" default of a level without coins lives in memory and is not written on load.
  EXPECT_FALSE(store().HasKey("PVELevelModel_IsReceiveCoin_3"));
  EXPECT_EQ(Level(4).EnemyNum, 5);
  EXPECT_EQ(Level(4).MapName, "Map4");
  EXPECT_FLOAT_EQ(Level(4).EnemyDamage, 0.3f);
}

TEST_F(PVELevels, UnlockingRaisesTheHighestLevelButNeverLowersIt) {
  player().SetPVEUnLockMaxLevelId(5);
  Listen({ViewEnum::PVELevelModified});
  Level(7).SetUnlocked(true);
  EXPECT_EQ(player().PVEUnLockMaxLevelId(), 7);
  Level(3).SetUnlocked(true);
  EXPECT_EQ(player().PVEUnLockMaxLevelId(), 7);
  EXPECT_EQ(store().GetInt("PVELevelModel_Unlocked_3", -1), 1);
  // Both unlocks announce themselves, even that of level 3, which leaves the highest level at 7.
  ASSERT_EQ(events().size(), 2u);
  EXPECT_EQ(engine::PayloadCast<PVELevelModel*>(events()[0].payload), &Level(7));
}

TEST_F(PVELevels, StarsClearsAndCoinReceiptsAreSavedAndSurviveARestart) {
  Listen({ViewEnum::PVELevelModified});
  Level(5).SetStarCnt(3);
  Level(5).SetPassLevelCnt(2);
  proxy().LevelIsReceiveCoin(5);
  EXPECT_EQ(events().size(), 3u);
  // Done after the count above, so the unlock event is not among the three.
  Level(5).SetUnlocked(true);
  Restart();
  EXPECT_EQ(Level(5).StarCnt(), 3);
  EXPECT_EQ(Level(5).PassLevelCnt(), 2);
  EXPECT_TRUE(Level(5).IsReceiveCoin());
  EXPECT_TRUE(Level(5).Unlocked());
  // Level 10 also carries coins; its receipt staying open shows that receipts are kept per level.
  EXPECT_FALSE(Level(10).IsReceiveCoin());
}

TEST_F(PVELevels, ClearingALevelUnlocksTheNextOneUpToTheLast) {
  player().SetCurPVELevelId(3);
  proxy().UnLockNextLevelLevel();
  EXPECT_TRUE(Level(4).Unlocked());
  // Listening begins after level 4 is open, so the list stays empty unless one of the next two
  // calls announces something.
  Listen({ViewEnum::PVELevelModified});
  proxy().UnLockNextLevelLevel();  // already open: nothing
  player().SetCurPVELevelId(kLevels);
  proxy().UnLockNextLevelLevel();  // the last level has no next one
  EXPECT_TRUE(events().empty());
}

TEST_F(PVELevels, LevelNavigation) {
  // The argument is a row index, not a level number: 29 is the last row and 30 is past it. The
  // number of the current level is thus also the index of the one after it.
  EXPECT_TRUE(proxy().CheckLevelExist(kLevels - 1));
  EXPECT_FALSE(proxy().CheckLevelExist(kLevels));
  player().SetCurPVELevelId(2);
  EXPECT_EQ(proxy().GetCurLevelName(), "Map2");
  EXPECT_EQ(proxy().SetCurLevelToNextLevel(), &Level(3));
  EXPECT_EQ(player().CurPVELevelId(), 3);
  // The last level has no next one: the player stays on it rather than on a level the table lacks.
  player().SetCurPVELevelId(kLevels);
  EXPECT_EQ(proxy().SetCurLevelToNextLevel(), &Level(kLevels));
  EXPECT_EQ(player().CurPVELevelId(), kLevels);
  EXPECT_EQ(store().GetInt("PlayerModel_CurPVELevelId", -1), kLevels);
}

TEST_F(PVELevels, StarBoxesStartAtThirtySixtyNinetyWithTheirContents) {
  EXPECT_EQ(Thresholds(), (std::vector<int>{30, 60, 90}));
  // The starting thresholds are written to the store on load, before a box is opened.
  EXPECT_EQ(store().GetInt("PVEGiftBoxModel_OpenStarCnt_GoldBox", -1), 90);
  EXPECT_EQ(proxy().GoldBox()->Name(), "GoldBox");
  EXPECT_EQ(proxy().GoldBox()->GiftBoxEnum(), GiftBoxEnum::GoldBox);
  ASSERT_EQ(proxy().GoldBox()->ItemList()->size(), 2u);
  EXPECT_EQ(proxy().GoldBox()->ItemList()->at(1).PropType, PropEnum::Boots);
  EXPECT_FALSE(proxy().IronBox()->IsOpened());
}

TEST_F(PVELevels, OpeningABoxSavesAndAnnouncesIt) {
  // Builds the proxy before listening, so that the one event counted below can come from nothing
  // but the opening.
  proxy();
  Listen({ViewEnum::PVEPanelGiftBoxModifyed});
  proxy().OpenGiftBox(GiftBoxEnum::SilverBox);
  EXPECT_TRUE(proxy().SilverBox()->IsOpened());
  EXPECT_EQ(store().GetInt("PVEGiftBoxModel_IsOpened_SilverBox", -1), 1);
  ASSERT_EQ(events().size(), 1u);
  EXPECT_EQ(engine::PayloadCast<PVEGiftBoxModel*>(events()[0].payload), proxy().SilverBox());
}

// A round adds 90 to each threshold: 30, 60, 90 become 120, 150, 180 and then 210, 240, 270.
TEST_F(PVELevels, AllThreeOpenedStartsTheNextRoundNinetyStarsHigher) {
  proxy().OpenGiftBox(GiftBoxEnum::IronBox);
  proxy().OpenGiftBox(GiftBoxEnum::SilverBox);
  proxy().ReflashGiftBox();  // the gold box is still closed
  EXPECT_EQ(player().PVEGiftBoxObtainRound(), 0);

  proxy().OpenGiftBox(GiftBoxEnum::GoldBox);
  Listen({ViewEnum::PVEPanelGiftBoxModifyed});
  proxy().ReflashGiftBox();
  EXPECT_EQ(player().PVEGiftBoxObtainRound(), 1);
  EXPECT_EQ(Thresholds(), (std::vector<int>{120, 150, 180}));
  EXPECT_FALSE(proxy().IronBox()->IsOpened() || proxy().SilverBox()->IsOpened() ||
               proxy().GoldBox()->IsOpened());
  // One event for each box that was closed again.
  EXPECT_EQ(events().size(), 3u);

  // The boxes are closed now, so a repeated call must not turn the round a second time.
  proxy().ReflashGiftBox();
  EXPECT_EQ(player().PVEGiftBoxObtainRound(), 1);

  OpenAllBoxes();
  proxy().ReflashGiftBox();
  EXPECT_EQ(Thresholds(), (std::vector<int>{210, 240, 270}));
}

// A round count or level id at the edge of its type, from a long career or an edited save.
TEST_F(PVELevels, RoundsLevelsAndThresholdsStopAtTheirBounds) {
  constexpr int kMax = std::numeric_limits<int>::max();
  player().SetPVEGiftBoxObtainRound(kMax);
  OpenAllBoxes();
  proxy().ReflashGiftBox();
  // One more round would overflow int, so the count stays where it is.
  EXPECT_EQ(player().PVEGiftBoxObtainRound(), kMax);
  // 30 + 90 * kMax does not fit an int either; the thresholds saturate instead of wrapping to
  // negative values that would count as reached.
  EXPECT_EQ(Thresholds(), (std::vector<int>{kMax, kMax, kMax}));

  player().SetCurPVELevelId(kMax);
  proxy().UnLockNextLevelLevel();
  // An id beyond the table yields the last level, and the player is moved back to it.
  EXPECT_EQ(proxy().SetCurLevelToNextLevel(), &Level(kLevels));
  EXPECT_EQ(player().CurPVELevelId(), kLevels);
}

TEST_F(PVELevels, ARestartKeepsTheLastRoundsThresholds) {
  OpenAllBoxes();
  proxy().ReflashGiftBox();
  Restart();
  EXPECT_EQ(Thresholds(), (std::vector<int>{120, 150, 180}));
  // The closed state must have replaced the opened flags that OpenAllBoxes saved.
  EXPECT_FALSE(proxy().GoldBox()->IsOpened());
}

TEST_F(PVELevels, WithoutAllThreeBoxRowsTheRoundNeverTurns) {
  // Replaces the table from SetUp, which works because no proxy has read it yet.
  WriteTable("ADReward.txt",
             "[0]\nName=IronBox\nDisplayName=Iron\nFreeTimes=3\nProps=Gold,300:601,100,0\n");
  EXPECT_EQ(proxy().GoldBox(), nullptr);
  // Silver and gold have no model here, so opening them must pass without effect.
  OpenAllBoxes();
  proxy().ReflashGiftBox();
  EXPECT_EQ(player().PVEGiftBoxObtainRound(), 0);
  EXPECT_TRUE(proxy().IronBox()->IsOpened());
}

}  // namespace
