/*
 * Tests single weapon records and the types that group them, through their saved keys and the
 * events they raise. Records load on the first access to the proxy, so tables and store values
 * have to be written before it. Listeners are mostly added after a record has been fetched, which
 * keeps events from the load out of the counts. Restart() drops both weapon and player state to
 * show what survives in the store.
 */
#include <gtest/gtest.h>

#include <string>

#include "InventoryFixture.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WeaponProxy.h"

using QM01::ViewEnum;
using QM01::WeaponModel;
using QM01::WeaponProxy;
using QM01::WeaponType;

namespace {

class WeaponRecords : public InventoryFixture {
 protected:
  void SetUp() override {
    InventoryFixture::SetUp();
    WriteWeapons(StandardWeapons());
  }

  // The id must be a row of the current table, because the result is dereferenced unchecked.
  WeaponModel& Weapon(int id) { return *WeaponProxy::Instance().GetWeapon(id); }

  // The next run of the game: the records load again from the saved keys.
  void Restart() {
    WeaponProxy::Reset();
    QM01::PlayerModelProxy::Reset();
  }
};

TEST_F(WeaponRecords, FreshProfileOwnsRowZeroDefaultsAndConsumablesWithTheirStartingCounts) {
  // Row 0 is owned by position, 3 and 13 are default weapons, and 5 to 9 are consumables.
  const std::vector<int> owned{0, 3, 5, 6, 7, 8, 9, 13};
  for (const WeaponModel* weapon : WeaponProxy::Instance().WeaponList()) {
    const bool expected = std::find(owned.begin(), owned.end(), weapon->Id) != owned.end();
    EXPECT_EQ(weapon->UnLocked(), expected) << weapon->Name;
  }
  // Default rows are unlocked through the setter, so saved.
  EXPECT_EQ(store().GetInt("Weapon_UnLocked_3", -1), 1);
  // A row that stays locked gets no key from loading.
  EXPECT_FALSE(store().HasKey("Weapon_UnLocked_1"));

  // Pairs of row id and starting count. Row 4 is a gun, so it has no stock.
  const std::vector<std::pair<int, int>> counts{{5, 3}, {6, 3}, {7, 5}, {8, 3}, {9, 10}, {4, 0}};
  for (const auto& [id, count] : counts)
    EXPECT_EQ(Weapon(id).ObtainCount(), count) << Weapon(id).Name;
  EXPECT_EQ(Weapon(7).PropType, PropEnum::Grenade);
  EXPECT_EQ(Weapon(4).PropType, PropEnum::None);
}

TEST_F(WeaponRecords, RowZeroIsOwnedWithoutASavedKey) {
  // Replaces the table from SetUp, which works because nothing has loaded it yet. Row 0 is owned
  // though it is saved nowhere, so the store cannot be used to tell whether it is owned.
  WriteWeapons({{"M9", WeaponType::Pistol, "1"}, {"CZ83", WeaponType::Pistol, "1"}});
  EXPECT_TRUE(Weapon(0).UnLocked());
  EXPECT_FALSE(Weapon(1).UnLocked());
  EXPECT_FALSE(store().HasKey("Weapon_UnLocked_0"));
}

TEST_F(WeaponRecords, TableCellsAreRead) {
  const WeaponModel& cz = Weapon(2);
  EXPECT_EQ(cz.Name, "CZ83");
  EXPECT_EQ(cz.WeaponNameEnum, WeaponEnum::CZ83);
  EXPECT_EQ(cz.WeaponType, WeaponType::Pistol);
  EXPECT_EQ(cz.FragmentsNumber, 40);
  EXPECT_EQ(cz.UnlockSequence, 2);
  EXPECT_FLOAT_EQ(cz.Damage, 30);
  EXPECT_FLOAT_EQ(cz.PveDamage, 45);
  EXPECT_FLOAT_EQ(cz.MoveSpeedBonus, 1.1f);
  EXPECT_EQ(cz.ApproachEnumList, (std::vector<QM01::ApproachEnum>{QM01::ApproachEnum::Fragments,
                                                                  QM01::ApproachEnum::Gold}));
}

TEST_F(WeaponRecords, SavedStateIsReadAndOnlyOneMeansUnlocked) {
  // All keys are set before the first Weapon() call, which loads every record. Negative counts are
  // read as 0, and an unlock value of 2 leaves the weapon locked because the comparison is with
  // exactly 1.
  store().SetInt("Weapon_CurFragment_2", 7);
  store().SetInt("Weapon_UnLocked_2", 1);
  store().SetInt("Weapon_UnLocked_1", 2);
  store().SetInt("Weapon_TryUseCnt_4", 1);
  store().SetInt("Weapon_ObtainCount_5", -4);
  store().SetInt("Weapon_CurFragment_3", -9);
  EXPECT_EQ(Weapon(2).CurFragment(), 7);
  EXPECT_EQ(Weapon(3).CurFragment(), 0) << "a hand-edited debt of fragments";
  EXPECT_TRUE(Weapon(2).UnLocked());
  EXPECT_FALSE(Weapon(1).UnLocked());
  EXPECT_EQ(Weapon(4).TryUseCnt(), 1);
  EXPECT_EQ(Weapon(5).ObtainCount(), 0);
}

TEST_F(WeaponRecords, FragmentsUnlockAtTheThresholdOnEveryAddAndKeepCounting) {
  // Fetched before Listen, so that unlocks of default rows during the load are not counted.
  WeaponModel& cz = Weapon(2);
  Listen({ViewEnum::WeaponUnLock});
  // The threshold is the row's FragmentsNumber of 40: 39 leaves it locked, and one more unlocks
  // it.
  cz.AddFragment(39);
  EXPECT_FALSE(cz.UnLocked());
  EXPECT_EQ(CountRaised(ViewEnum::WeaponUnLock), 0u);
  cz.AddFragment(1);
  EXPECT_TRUE(cz.UnLocked());
  ASSERT_EQ(CountRaised(ViewEnum::WeaponUnLock), 1u);
  EXPECT_EQ(engine::PayloadCast<int>(Raised(ViewEnum::WeaponUnLock)[0].payload), 2);
  // Already unlocked at 40, yet going to 45 announces the unlock again. Listeners must cope with
  // repeats for the same weapon.
  cz.AddFragment(5);
  EXPECT_EQ(CountRaised(ViewEnum::WeaponUnLock), 2u);
  EXPECT_EQ(cz.CurFragment(), 45);
  EXPECT_EQ(store().GetInt("Weapon_CurFragment_2", -1), 45);
  EXPECT_EQ(store().GetInt("Weapon_UnLocked_2", -1), 1);
}

TEST_F(WeaponRecords, CountSettersClampAtZeroWriteAndAnnounceTheRecord) {
  WeaponModel& m4 = Weapon(4);
  WeaponModel& helmet = Weapon(5);
  Listen({ViewEnum::WeaponTryUse, ViewEnum::WeaponObtainCntChanged});
  m4.SetTryUseCnt(-3);
  helmet.SetObtainCount(-1);
  EXPECT_EQ(m4.TryUseCnt(), 0);
  EXPECT_EQ(store().GetInt("Weapon_TryUseCnt_4", -1), 0);
  EXPECT_EQ(helmet.ObtainCount(), 0);
  EXPECT_EQ(store().GetInt("Weapon_ObtainCount_5", -1), 0);
  ASSERT_EQ(events().size(), 2u);
  // These two events carry a pointer to the record, while WeaponUnLock carries the id as an int.
  EXPECT_EQ(engine::PayloadCast<WeaponModel*>(Raised(ViewEnum::WeaponTryUse)[0].payload), &m4);
  EXPECT_EQ(engine::PayloadCast<WeaponModel*>(Raised(ViewEnum::WeaponObtainCntChanged)[0].payload),
            &helmet);
}

TEST_F(WeaponRecords, UnlockingClearsTheTrialInMemoryOnlyAndLockingIsSilent) {
  WeaponModel& m4 = Weapon(4);
  m4.SetTryUseCnt(1);
  Listen({ViewEnum::WeaponUnLock});
  m4.SetUnLocked(true);
  EXPECT_EQ(m4.TryUseCnt(), 0);
  // Only the count in memory was cleared. The key still holds 1, which a later load would read
  // back.
  EXPECT_EQ(store().GetInt("Weapon_TryUseCnt_4", -1), 1);
  m4.SetUnLocked(false);
  EXPECT_EQ(store().GetInt("Weapon_UnLocked_4", -1), 0);
  // Still one event, from the unlock; locking wrote 0 to the store without raising another.
  EXPECT_EQ(CountRaised(ViewEnum::WeaponUnLock), 1u);
}

TEST_F(WeaponRecords, AllWeaponsSwitchUnlocksAndSavesEveryRowButKeepsSavedTrials) {
  // The switch is read during the load, so it has to be stored first.
  store().SetInt("PlayerModel_IsUnLockAllWeapon", 1);
  store().SetInt("Weapon_TryUseCnt_1", 1);
  for (const WeaponModel* weapon : WeaponProxy::Instance().WeaponList()) {
    EXPECT_TRUE(weapon->UnLocked()) << weapon->Name;
    EXPECT_EQ(store().GetInt("Weapon_UnLocked_" + std::to_string(weapon->Id), -1), 1)
        << weapon->Name;
  }
  // The trial is kept here, whereas SetUnLocked(true) on a loaded record sets its count to 0.
  EXPECT_EQ(Weapon(1).TryUseCnt(), 1);
}

TEST_F(WeaponRecords, TypesGroupRowsApartAndEquipTheirFirstDefaultWeapon) {
  const auto& types = WeaponProxy::Instance().WeaponTypeList();
  ASSERT_EQ(types.size(), 5u);
  // Each type with the weapon it equips on a fresh profile. Props and snipers have no default
  // weapon, so they hold -1.
  const std::vector<std::pair<WeaponType, int>> expected{{WeaponType::Pistol, 0},
                                                         {WeaponType::Assault, 3},
                                                         {WeaponType::Prop, -1},
                                                         {WeaponType::Sniper, -1},
                                                         {WeaponType::Knife, 13}};
  for (std::size_t i = 0; i < types.size(); ++i) {
    EXPECT_EQ(types[i]->WeaponType, expected[i].first);
    EXPECT_EQ(types[i]->EquipWeaponId(), expected[i].second);
  }
  std::vector<int> assault;
  for (const WeaponModel* w : types[1]->WeaponList) assault.push_back(w->Id);
  // Rows of a type need not be adjacent: row 10 joins 3 and 4 although props lie between them.
  EXPECT_EQ(assault, (std::vector<int>{3, 4, 10}));
}

TEST_F(WeaponRecords, EquippingAnyIdIsSavedButOnlyOwnWeaponsChangeTheTypeInHand) {
  QM01::WeaponTypeModel& pistols = *WeaponProxy::Instance().WeaponTypeList()[0];
  QM01::PlayerModel& player = QM01::PlayerModelProxy::Instance().PlayerModel();
  Listen({ViewEnum::WeaponEquip});
  // Weapon 4 is not a pistol. The id is still saved under the pistol key and announced, but the
  // type in hand does not become Pistol.
  pistols.SetEquipWeaponId(4);
  EXPECT_EQ(store().GetInt("WeaponTypeModel_EquipWeaponId_Pistol", -2), 4);
  EXPECT_EQ(player.LastEquipWeaponType(), WeaponType::Assault);
  pistols.SetEquipWeaponId(2);
  EXPECT_EQ(player.LastEquipWeaponType(), WeaponType::Pistol);
  ASSERT_EQ(CountRaised(ViewEnum::WeaponEquip), 2u);
  EXPECT_EQ(engine::PayloadCast<int>(Raised(ViewEnum::WeaponEquip)[1].payload), 2);
  Restart();
  // Fetched anew, because the reference above belongs to the state before the restart.
  EXPECT_EQ(WeaponProxy::Instance().WeaponTypeList()[0]->EquipWeaponId(), 2);
}

TEST_F(WeaponRecords, ANameThatIsNoWeaponIsLoggedAndKeepsItsRow) {
  auto rows = StandardWeapons();
  // Names match case-sensitively, so "m9" is not M9. The row keeps id 1, and with it its save
  // keys, so no later row shifts.
  rows[1].name = "m9";
  WriteWeapons(rows);
  EXPECT_EQ(Weapon(1).WeaponNameEnum, WeaponEnum::None);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                             "QM01.WeaponProxy/WeaponProxy() 武器名称 Name:m9 对应的枚举不存在 "));
  Weapon(1).SetCurFragment(3);
  EXPECT_EQ(store().GetInt("Weapon_CurFragment_1", -1), 3);
}

}  // namespace
