/*
 * Checks the team, VORX and zombie map lists, which share one map model: reading rows, finding the
 * current map, unlocking by trophies or by id, counting MVPs and opening gift boxes. Changes go
 * through the model or its proxy, which saves them under keys made of mode and map id and raises
 * events that the fixture records. Tests call Reset() to rebuild a proxy and prove that a value
 * came from the store. A test with its own table writes it before the first Instance() call.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "data/DataError.h"
#include "engine/core/Payload.h"
#include "profile/PVPMapProxy.h"
#include "profile/PlayerModelProxy.h"
#include "profile/VORXMapProxy.h"
#include "profile/ZombieMapProxy.h"

using QM01::PVPMapModel;
using QM01::PVPMapProxy;
using QM01::VORXMapProxy;
using QM01::ZombieMapProxy;

namespace {

// The cells the tests vary. The defaults give a valid row, so {40} is a map that opens at 40
// trophies.
struct MapRow {
  int unlockLevel;
  std::string mvpReward = "3,IronBox";
  int maxCup = 300;
};

// Map ids start at 1 while row numbers start at 0, so the first entry is map 1.
std::string VorxTable(const std::vector<MapRow>& rows) {
  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i)
    text += "[" + std::to_string(i) + "]\nMapId=" + std::to_string(i + 1) + "\nMapName=Map" +
            std::to_string(i + 1) + "\nMVPReward=" + rows[i].mvpReward +
            "\nMapUnlockLevel=" + std::to_string(rows[i].unlockLevel) +
            "\nWinAddTrophy=20\nLostSubtractTrophy=10\nChapterMaxTrophy=" +
            std::to_string(rows[i].maxCup) + "\nEnterFee=50\n";
  return text;
}

}  // namespace

class MapProxyTest : public ProfileFixture {};

TEST_F(MapProxyTest, AFreshStoreOpensOnlyTheFirstMapOfEachList) {
  const std::vector<std::vector<PVPMapModel*>> lists = {PVPMapProxy::Instance().MapList(),
                                                        VORXMapProxy::Instance().MapList(),
                                                        ZombieMapProxy::Instance().MapList()};
  for (const auto& list : lists) {
    ASSERT_GE(list.size(), 2u);
    for (const PVPMapModel* map : list) {
      EXPECT_EQ(map->MapId, map->Id + 1);
      // Map 1 is open with nothing stored for it, and the last check shows that loading the lists
      // announces none of this.
      EXPECT_EQ(map->Unlocked(), map->MapId == 1) << map->MapName;
    }
  }
  EXPECT_EQ(PVPMapProxy::Instance().MapAt(1)->MapName, "Cargoship");
  EXPECT_EQ(PVPMapProxy::Instance().MapAt(1)->GameMode, GameMode::Team);
  EXPECT_EQ(VORXMapProxy::Instance().MapAt(1)->GameMode, GameMode::BattleGrounds);
  EXPECT_EQ(ZombieMapProxy::Instance().MapAt(2)->GameMode, GameMode::Zombie);
  EXPECT_TRUE(events.empty());
}

TEST_F(MapProxyTest, RowsCarryTheirTableCells) {
  const PVPMapModel& townlet = *PVPMapProxy::Instance().MapAt(2);
  EXPECT_EQ(townlet.MapName, "Townlet");
  EXPECT_EQ(townlet.MVPTopCnt, 3);
  EXPECT_EQ(townlet.GiftBoxName, "IronBox");
  EXPECT_EQ(townlet.MapUnlockLevel, 100);
  EXPECT_EQ(townlet.WinCup, 20);
  EXPECT_EQ(townlet.LoseCup, 10);
  EXPECT_EQ(townlet.MaxCup, 400);
  EXPECT_EQ(townlet.FeeCoin, 100);
  const PVPMapModel& zombie = *ZombieMapProxy::Instance().MapAt(1);
  // Zombie maps have neither a trophy cap nor a gift box, so code that takes any mode's map must
  // expect a null GiftBox.
  EXPECT_EQ(zombie.MaxCup, 0);
  EXPECT_EQ(zombie.GiftBox, nullptr);
}

TEST_F(MapProxyTest, TheCurrentMapFollowsTheProfileAndMissesOutsideTheList) {
  auto& model = QM01::PlayerModelProxy::Instance().PlayerModel();
  model.SetCurPVPMapId(3);
  model.SetCurVORXMapId(2);
  model.SetCurZombieMapId(4);
  EXPECT_EQ(PVPMapProxy::Instance().FndCurMap()->MapName, "Corridor");
  EXPECT_EQ(VORXMapProxy::Instance().FndCurMap()->MapId, 2);
  EXPECT_EQ(ZombieMapProxy::Instance().FndCurMap()->MapId, 4);
  // Ids start at 1, so 0 misses just as 11 does past the end. A miss is a null pointer, not the
  // nearest map.
  model.SetCurPVPMapId(0);
  EXPECT_EQ(PVPMapProxy::Instance().FndCurMap(), nullptr);
  model.SetCurPVPMapId(11);
  EXPECT_EQ(PVPMapProxy::Instance().FndCurMap(), nullptr);
}

TEST_F(MapProxyTest, TrophiesUnlockTeamMapsUpToTheFirstThresholdAbove) {
  auto& model = QM01::PlayerModelProxy::Instance().PlayerModel();
  // Setting the player's trophies is enough to open maps. 260 passes 100 and 250 but not 450, so
  // maps 2 and 3 are announced by id; map 1 was open already and raises nothing.
  model.SetCurCup(260);  // thresholds 0, 100, 250, 450, ...
  EXPECT_EQ(EventIds(), (std::vector<int>{1017, 1017}));
  EXPECT_EQ(engine::PayloadCast<int>(events[0].payload), 2);
  EXPECT_EQ(engine::PayloadCast<int>(events[1].payload), 3);
  EXPECT_EQ(store().GetInt("TeamMapModel_Unlocked_3", -1), 1);
  EXPECT_FALSE(PVPMapProxy::Instance().MapAt(4)->Unlocked());

  events.clear();
  model.SetCurCup(260);
  EXPECT_TRUE(events.empty()) << "open maps are not opened again";
  // The new instance has only the store to go by.
  PVPMapProxy::Reset();
  EXPECT_TRUE(PVPMapProxy::Instance().MapAt(3)->Unlocked()) << "saved";
}

TEST_F(MapProxyTest, TheUnlockWalkStopsAtTheFirstMapAboveTheTotal) {
  UseFixtureTables();
  // With 60 trophies the walk opens map 2 at 40 and ends at map 3, which needs 100. Map 4 needs
  // only 50 but is never reached, so rows should be in rising order of threshold.
  WriteTable("VORXMap.txt", VorxTable({{0}, {40}, {100}, {50}}));
  VORXMapProxy::Instance().CheckOrUnLockMap(60);
  const auto& maps = VORXMapProxy::Instance().MapList();
  EXPECT_TRUE(maps[1]->Unlocked());
  EXPECT_FALSE(maps[2]->Unlocked());
  EXPECT_FALSE(maps[3]->Unlocked()) << "behind a higher threshold";
  EXPECT_EQ(EventIds(), (std::vector<int>{1017}));
}

TEST_F(MapProxyTest, MapTrophiesStayWithinZeroAndTheCapAndRememberTheLastValue) {
  UseFixtureTables();
  WriteTable("VORXMap.txt", VorxTable({{0}, {0, "3,IronBox", 300}}));
  PVPMapModel& map = *VORXMapProxy::Instance().MapAt(2);
  map.SetCurCup(290);
  // 310 is cut to the cap of 300 before it is saved, and LastCup takes the 290 that stood before.
  map.SetCurCup(310);
  EXPECT_EQ(map.CurCup(), 300);
  EXPECT_EQ(map.LastCup, 290);
  EXPECT_EQ(store().GetInt("BattleGroundsMapModel_CurCup2", -1), 300);
  map.SetCurCup(-20);
  EXPECT_EQ(map.CurCup(), 0);
  // The previous value is the capped 300, not the 310 that was asked for.
  EXPECT_EQ(map.LastCup, 300);
  EXPECT_TRUE(events.empty());

  store().SetInt("BattleGroundsMapModel_CurCup1", 120);
  // After a restart both values start from the stored 120, so no change seems to have happened.
  VORXMapProxy::Reset();
  EXPECT_EQ(VORXMapProxy::Instance().MapAt(1)->CurCup(), 120);
  EXPECT_EQ(VORXMapProxy::Instance().MapAt(1)->LastCup, 120);
}

TEST_F(MapProxyTest, AnMvpRewardWithoutCountAndBoxFailsTheTable) {
  UseFixtureTables();
  // One field without a count, a count that is no number, and an empty cell: each makes the load
  // throw, and the next pass reads the file anew.
  for (const char* cell : {"IronBox", "three,IronBox", ""}) {
    WriteTable("VORXMap.txt", VorxTable({{0, cell}}));
    EXPECT_THROW(VORXMapProxy::Instance(), DataError) << cell;
  }
  // Blanks are dropped around the fields and inside the box name, which turns "Silver Box" into
  // SilverBox.
  WriteTable("VORXMap.txt", VorxTable({{0, " 4 , Silver Box "}}));
  EXPECT_EQ(VORXMapProxy::Instance().MapAt(1)->MVPTopCnt, 4);
  EXPECT_EQ(VORXMapProxy::Instance().MapAt(1)->GiftBoxName, "SilverBox");
}

TEST_F(MapProxyTest, MvpCountsAreReadOnceAndEachMvpIsAnnouncedWithTheMap) {
  store().SetInt("TeamMapModel_MVPCnt2", 4);
  PVPMapModel& map = *PVPMapProxy::Instance().MapAt(2);
  EXPECT_EQ(map.MVPCnt(), 4);
  store().SetInt("TeamMapModel_MVPCnt2", 9);
  EXPECT_EQ(map.MVPCnt(), 4) << "kept from the first read";

  // Counting goes on from the 4 in memory, so two MVPs make 6 and overwrite the 9 put into the
  // store meanwhile.
  PVPMapProxy::Instance().PVPMapObtainMVP(2);
  PVPMapProxy::Instance().PVPMapObtainMVP(2);
  EXPECT_EQ(map.MVPCnt(), 6);
  EXPECT_EQ(store().GetInt("TeamMapModel_MVPCnt2", -1), 6);
  ASSERT_EQ(EventIds(), (std::vector<int>{1016, 1016}));
  // The payload is the map pointer itself, whereas the unlock and box events carry a map id.
  EXPECT_EQ(engine::PayloadCast<PVPMapModel*>(events[0].payload), &map);
}

TEST_F(MapProxyTest, UnlockingAnyModesMapAnnouncesPVPMapUnlock) {
  ZombieMapProxy::Instance().UnLockZombieMap(3);
  PVPMapProxy::Instance().UnLockPVPMap(2);
  VORXMapProxy::Instance().UnLockVORXMap(4);
  // No zombie map has id 9, so this call raises nothing and three events remain from four calls.
  ZombieMapProxy::Instance().UnLockZombieMap(9);
  EXPECT_EQ(EventIds(), (std::vector<int>{1017, 1017, 1017}));
  // The key's prefix tells the modes apart, so equal map ids in two lists do not share a flag.
  EXPECT_EQ(store().GetInt("ZombieMapModel_Unlocked_3", -1), 1);
  EXPECT_EQ(store().GetInt("TeamMapModel_Unlocked_2", -1), 1);
  EXPECT_EQ(store().GetInt("BattleGroundsMapModel_Unlocked_4", -1), 1);

  ZombieMapProxy::Instance().MapAt(3)->SetUnlocked(false);
  EXPECT_EQ(store().GetInt("ZombieMapModel_Unlocked_3", -1), 0);
  EXPECT_EQ(events.back().id, 1017) << "locking announces too";
  store().SetInt("ZombieMapModel_Unlocked_2", 2);
  ZombieMapProxy::Reset();
  EXPECT_FALSE(ZombieMapProxy::Instance().MapAt(2)->Unlocked()) << "only 1 reads as true";
}

TEST_F(MapProxyTest, MapsNamingOneBoxShareItsItemsButNotItsOpenedFlag) {
  // Cargoship and Townlet both name the IronBox row.
  PVPMapModel& first = *PVPMapProxy::Instance().MapAt(1);
  PVPMapModel& second = *PVPMapProxy::Instance().MapAt(2);
  ASSERT_NE(first.GiftBox, nullptr);
  ASSERT_NE(second.GiftBox, nullptr);
  // ItemList() gives a pointer, so this compares addresses: both maps use one list, not two equal
  // copies.
  EXPECT_EQ(first.GiftBox->ItemList(), second.GiftBox->ItemList());
  EXPECT_FALSE(first.GiftBox->ItemList()->empty());
  EXPECT_EQ(first.GiftBox->Name(), "IronBox");
  EXPECT_EQ(first.GiftBox->GiftBoxEnum(), QM01::GiftBoxEnum::IronBox);
  EXPECT_EQ(first.GiftBox->MapId, 1);
  EXPECT_NE(PVPMapProxy::Instance().MapAt(3)->GiftBox->ItemList(), first.GiftBox->ItemList());

  // The flag is saved under the map's id, not the box's name, so opening map 2's IronBox leaves
  // map 1's closed.
  PVPMapProxy::Instance().OpenGiftBox(2);
  EXPECT_TRUE(second.GiftBox->IsOpened());
  EXPECT_FALSE(first.GiftBox->IsOpened());
  EXPECT_EQ(store().GetInt("PVPMapModel_PVPMapGiftBoxModel_IsOpened_2", -1), 1);
  ASSERT_EQ(EventIds(), (std::vector<int>{1015}));
  EXPECT_EQ(engine::PayloadCast<int>(events[0].payload), 2);

  PVPMapProxy::Reset();
  EXPECT_TRUE(PVPMapProxy::Instance().MapAt(2)->GiftBox->IsOpened()) << "saved";
  EXPECT_FALSE(PVPMapProxy::Instance().MapAt(1)->GiftBox->IsOpened());
}

TEST_F(MapProxyTest, TheRandomZombieMapDrawsAnyMapButTheFirstOnEveryStart) {
  auto& model = QM01::PlayerModelProxy::Instance().PlayerModel();
  const ZombieMapProxy& zombie = ZombieMapProxy::Instance();
  model.SetCurZombieMapId(3);
  EXPECT_EQ(zombie.GetCurMapName(), "WalledTrap") << "a named map is its own scene";
  model.SetCurZombieMapId(9);
  EXPECT_EQ(zombie.GetCurMapName(), "") << "outside the list";
  // Map 1 is named Random and stands for a draw among the others, made anew on each call of
  // GetCurMapName().
  model.SetCurZombieMapId(1);
  ASSERT_EQ(zombie.FndCurMap()->MapName, "Random");
  std::set<std::string> drawn;
  // With even draws, the chance that 60 starts miss one of the three maps is below one in ten
  // billion, so the full set can be expected.
  for (int start = 0; start < 60; ++start) drawn.insert(zombie.GetCurMapName());
  // Industry needs trophies the fresh profile lacks: a locked map is drawn all the same.
  EXPECT_EQ(drawn, (std::set<std::string>{"Arena", "WalledTrap", "Industry"}));
  EXPECT_EQ(model.CurZombieMapId(), 1) << "the choice stays on Random";
}
