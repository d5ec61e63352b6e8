/*
 * Tests the operations that span several weapons: equipping, trials, unlocks, rewards and random
 * picks. Each goes through the proxy, which changes the records and their types, saves to the
 * store and raises events; some also set the static PlayerWeapons::firstWeapon. A trial takes
 * several calls in order: it is granted, equipped, used up by ReduceEquippedWeaponTryUseCnt and
 * finally replaced by UnEquipTryUseWeapon. Random picks get their numbers from ScriptedDraws, so
 * each result can be predicted.
 */
#include <gtest/gtest.h>

#include <vector>

#include "InventoryFixture.h"
#include "player/weapons/PlayerWeapons.h"
#include "profile/PlayerModelProxy.h"
#include "profile/RandomDraw.h"
#include "profile/WeaponProxy.h"

using QM01::RewardItemCarrier;
using QM01::RewardItemTypeEnum;
using QM01::ViewEnum;
using QM01::WeaponModel;
using QM01::WeaponProxy;
using QM01::WeaponType;

namespace {

class WeaponInventory : public InventoryFixture {
 protected:
  void SetUp() override {
    InventoryFixture::SetUp();
    WriteWeapons(StandardWeapons());
  }

  WeaponProxy& proxy() { return WeaponProxy::Instance(); }
  WeaponModel& Weapon(int id) { return *proxy().GetWeapon(id); }
  // Searches by type instead of position, so tests do not depend on list order. A missing type
  // throws, since a reference cannot express absence.
  QM01::WeaponTypeModel& Type(WeaponType type) {
    for (QM01::WeaponTypeModel* t : proxy().WeaponTypeList())
      if (t->WeaponType == type) return *t;
    throw std::logic_error("no such type");
  }
  void Restart() {
    WeaponProxy::Reset();
    QM01::PlayerModelProxy::Reset();
  }
};

TEST_F(WeaponInventory, EquipResetsTheStartingSlotAndNeedsNoUnlock) {
  // Any value other than -1 would do; it makes the reset visible.
  PlayerWeapons::firstWeapon = 2;
  proxy().EquipWeapon(4);
  EXPECT_EQ(Type(WeaponType::Assault).EquipWeaponId(), 4);
  EXPECT_EQ(PlayerWeapons::firstWeapon, -1);

  PlayerWeapons::firstWeapon = 2;
  Listen({ViewEnum::WeaponEquip});
  // No row has id 99, so the call must change nothing: the slot stays at 2 and no event is raised.
  proxy().EquipWeapon(99);
  EXPECT_EQ(PlayerWeapons::firstWeapon, 2);
  EXPECT_TRUE(events().empty());
}

TEST_F(WeaponInventory, UnlockByIdAnnouncesAgainButByNameOnlyWhenLocked) {
  // Loads the records before listening, so default unlocks are not counted.
  proxy();
  Listen({ViewEnum::WeaponUnLock});
  // Weapon 3 is AKMS and already owned. Unlocking it by id still raises an event, but the same
  // request by name below does not.
  proxy().UnLockWeapon(3);
  EXPECT_EQ(CountRaised(ViewEnum::WeaponUnLock), 1u);
  proxy().UnLockWeaponByWeaponEnum(WeaponEnum::AKMS);
  EXPECT_EQ(CountRaised(ViewEnum::WeaponUnLock), 1u);
  proxy().UnLockWeaponByWeaponEnum(WeaponEnum::M9);
  EXPECT_TRUE(Weapon(1).UnLocked());
  EXPECT_EQ(CountRaised(ViewEnum::WeaponUnLock), 2u);
}

TEST_F(WeaponInventory, ANewTrialTakesThePlaceOfTheTypesOldOne) {
  proxy().TryUseWeapon(4);
  PlayerWeapons::firstWeapon = 1;
  // Weapons 4 and 10 are both assault rifles, and a type holds one trial at a time. The old trial
  // is cleared in the store too, so it cannot return after a restart.
  proxy().TryUseWeapon(10);
  EXPECT_EQ(Weapon(4).TryUseCnt(), 0);
  EXPECT_EQ(Weapon(10).TryUseCnt(), 1);
  EXPECT_EQ(store().GetInt("Weapon_TryUseCnt_4", -1), 0);
  EXPECT_EQ(PlayerWeapons::firstWeapon, -1);
  // A trial does not equip.
  EXPECT_EQ(Type(WeaponType::Assault).EquipWeaponId(), 3);
}

TEST_F(WeaponInventory, ATrialLastsOneMatchThenTheDefaultWeaponReturns) {
  proxy().TryUseWeapon(4);
  proxy().EquipWeapon(4);
  proxy().TryUseWeapon(1);  // tried but not equipped: kept until a match starts with it
  // Takes the equipped weapon's trial from 1 to 0 but leaves it equipped, so it stays in hand
  // until UnEquipTryUseWeapon runs.
  proxy().ReduceEquippedWeaponTryUseCnt();
  EXPECT_EQ(Weapon(4).TryUseCnt(), 0);
  EXPECT_EQ(Weapon(1).TryUseCnt(), 1);
  EXPECT_EQ(Type(WeaponType::Assault).EquipWeaponId(), 4);

  // Weapon 4 is locked and its trial is spent, so the type goes back to its default, 3. The pistol
  // type already held its default, 0.
  proxy().UnEquipTryUseWeapon();
  EXPECT_EQ(Type(WeaponType::Assault).EquipWeaponId(), 3);
  EXPECT_EQ(Type(WeaponType::Pistol).EquipWeaponId(), 0);
}

TEST_F(WeaponInventory, OwnedWeaponsAreNeverTouchedByTheTrialRounds) {
  // Unlock first: doing so clears the trial count in memory, so a count set earlier would be lost.
  Weapon(4).SetUnLocked(true);
  proxy().EquipWeapon(4);
  Weapon(4).SetTryUseCnt(1);
  proxy().ReduceEquippedWeaponTryUseCnt();
  proxy().UnEquipTryUseWeapon();
  EXPECT_EQ(Weapon(4).TryUseCnt(), 1);
  EXPECT_EQ(Type(WeaponType::Assault).EquipWeaponId(), 4);
}

TEST_F(WeaponInventory, TypesWithoutDefaultWeaponSurviveTheTrialRounds) {
  // The sniper type has no default weapon and nothing equipped.
  ASSERT_EQ(Type(WeaponType::Sniper).EquipWeaponId(), -1);
  proxy().ReduceEquippedWeaponTryUseCnt();
  proxy().UnEquipTryUseWeapon();
  EXPECT_EQ(Type(WeaponType::Sniper).EquipWeaponId(), -1);

  // A spent trial falls back to an owned weapon of the type, else leaves the type empty.
  proxy().TryUseWeapon(12);
  proxy().EquipWeapon(12);
  proxy().ReduceEquippedWeaponTryUseCnt();
  proxy().UnEquipTryUseWeapon();
  EXPECT_EQ(Type(WeaponType::Sniper).EquipWeaponId(), -1);

  // With weapon 11 owned there is something to fall back to. Weapon 12 is equipped without a trial
  // or ownership, so it is replaced by 11 instead of -1.
  Weapon(11).SetUnLocked(true);
  proxy().EquipWeapon(12);
  proxy().UnEquipTryUseWeapon();
  EXPECT_EQ(Type(WeaponType::Sniper).EquipWeaponId(), 11);
}

TEST_F(WeaponInventory, UnlockAllOwnsEveryGunNowAndEveryRowAfterARestart) {
  Listen({ViewEnum::WeaponUnLockAll});
  store().SetInt("Weapon_UnLocked_5", 0);  // even a consumable saved as locked
  proxy().UnLockAllWeapon();
  EXPECT_EQ(CountRaised(ViewEnum::WeaponUnLockAll), 1u);
  // This event has no payload, unlike WeaponUnLock, so listeners must not cast it to an id.
  EXPECT_FALSE(Raised(ViewEnum::WeaponUnLockAll)[0].payload.has_value());
  EXPECT_EQ(store().GetInt("PlayerModel_IsUnLockAllWeapon", -1), 1);
  for (const WeaponModel* weapon : proxy().WeaponList())
    EXPECT_TRUE(weapon->UnLocked()) << weapon->Name;

  Restart();
  for (const WeaponModel* weapon : proxy().WeaponList())
    EXPECT_TRUE(weapon->UnLocked()) << weapon->Name;
  EXPECT_FALSE(proxy().IsExistFragmentLockedWeapon());
}

struct PropRewardCase {
  PropEnum prop;
  int count;
  // With -1 the test expects no event at all and does not use the expected count.
  int weaponId;  // the record whose count changes, -1 for none
  int expected;
};

class PropRewards : public WeaponInventory, public ::testing::WithParamInterface<PropRewardCase> {};

TEST_P(PropRewards, CreditTheConsumableRowOfTheProp) {
  // Stored before the load, which turns it into 0. BloodPack therefore ends at 0 + 2 = 2.
  store().SetInt("Weapon_ObtainCount_8", -2);  // a negative count counts as none
  const PropRewardCase c = GetParam();
  RewardItemCarrier carrier;
  carrier.PropType = c.prop;
  carrier.RewardCnt = c.count;
  Listen({ViewEnum::WeaponObtainCntChanged});
  proxy().RewardProp(carrier);
  if (c.weaponId < 0) {
    EXPECT_TRUE(events().empty());
    return;
  }
  EXPECT_EQ(Weapon(c.weaponId).ObtainCount(), c.expected);
  EXPECT_EQ(store().GetInt("Weapon_ObtainCount_" + std::to_string(c.weaponId), -1), c.expected);
  // The records load after Listen, so a single event also shows that loading the counts announces
  // nothing.
  EXPECT_EQ(events().size(), 1u);
}

// Expected values are the starting stock plus the reward. Both grenade props feed row 7, which
// starts at 5: GrenadeMore gives 5 + 2 = 7 and Grenade 5 + 1 = 6. Bullet and None have no row to
// credit.
INSTANTIATE_TEST_SUITE_P(Cases, PropRewards,
                         ::testing::Values(PropRewardCase{PropEnum::GrenadeMore, 2, 7, 7},
                                           PropRewardCase{PropEnum::Grenade, 1, 7, 6},
                                           PropRewardCase{PropEnum::Helmet, 2, 5, 5},
                                           PropRewardCase{PropEnum::RPGbullet, 3, 9, 13},
                                           PropRewardCase{PropEnum::BloodPack, 2, 8, 2},
                                           PropRewardCase{PropEnum::Bullet, 5, -1, 0},
                                           PropRewardCase{PropEnum::None, 5, -1, 0}));

TEST_F(WeaponInventory, FragmentRewardsGoToTheNamedWeapon) {
  RewardItemCarrier carrier;
  carrier.PropType = PropEnum::Fragments;
  carrier.WeaponNameEnum = WeaponEnum::CZ83;
  // Exactly the CZ83 threshold, so the reward also unlocks the weapon.
  carrier.RewardCnt = 40;
  proxy().RewardProp(carrier);
  EXPECT_EQ(Weapon(2).CurFragment(), 40);
  EXPECT_TRUE(Weapon(2).UnLocked());
}

TEST_F(WeaponInventory, AWeaponRewardUnlocksAndEquipsOnlyALockedWeapon) {
  RewardItemCarrier carrier;
  carrier.RewardType = RewardItemTypeEnum::Weapon;
  carrier.WeaponNameEnum = WeaponEnum::M4A1;
  PlayerWeapons::firstWeapon = 3;
  proxy().RewardWeapon(carrier);
  EXPECT_TRUE(Weapon(4).UnLocked());
  EXPECT_EQ(Type(WeaponType::Assault).EquipWeaponId(), 4);
  // RewardWeapon equips without touching the starting slot, whereas EquipWeapon sets it to -1.
  EXPECT_EQ(PlayerWeapons::firstWeapon, 3);

  // Puts another weapon in hand before listening, so a repeated reward that equipped again would
  // show.
  proxy().EquipWeapon(3);
  Listen({ViewEnum::WeaponUnLock, ViewEnum::WeaponEquip});
  proxy().RewardWeapon(carrier);
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(Type(WeaponType::Assault).EquipWeaponId(), 3);
}

TEST_F(WeaponInventory, TheStoryWeaponFollowsTheUnlockSequence) {
  // Row order does not decide: weapon 4 comes before weapon 2. Owned weapons are skipped however
  // they were obtained, and null means none is left.
  EXPECT_EQ(proxy().GetMainPlotUnlockWeapon()->Id, 4);
  Weapon(4).SetUnLocked(true);  // bought, not collected
  EXPECT_EQ(proxy().GetMainPlotUnlockWeapon()->Id, 2);
  Weapon(2).AddFragment(40);
  EXPECT_EQ(proxy().GetMainPlotUnlockWeapon()->Id, 12);
  Weapon(12).SetUnLocked(true);
  EXPECT_EQ(proxy().GetMainPlotUnlockWeapon(), nullptr);
  EXPECT_FALSE(proxy().IsExistFragmentLockedWeapon());
  EXPECT_EQ(proxy().RandomFragmentAndLockedWeapon(), nullptr);
}

struct PickCase {
  const char* name;
  // Pointer to a const member function, so one test body can run all three picks.
  WeaponModel* (WeaponProxy::*pick)() const;
  std::vector<int> candidates;  // in row order
};

class RandomPicks : public WeaponInventory, public ::testing::WithParamInterface<PickCase> {};

TEST_P(RandomPicks, EveryDrawLandsOnItsCandidate) {
  const PickCase& c = GetParam();
  const int n = static_cast<int>(c.candidates.size());
  std::vector<int> draws;
  for (int i = 0; i < n; ++i) draws.push_back(i);
  // Scripts the draws 0 to n-1, one for each candidate, so draw i must select candidates[i].
  ScriptedDraws scripted(draws);
  for (int i = 0; i < n; ++i)
    EXPECT_EQ(((proxy()).*c.pick)()->Id, c.candidates[i]) << c.name << " draw " << i;
  // The upper bound is exclusive: three candidates ask for the range 0 to 3 and draw 0, 1 or 2.
  for (const auto& range : scripted.asked) EXPECT_EQ(range, std::make_pair(0, n));
}

// The quality picks ignore ownership: the low list mixes owned rows 0 and 3 with locked rows 1 and
// 2. Only the fragment pick requires a locked weapon.
INSTANTIATE_TEST_SUITE_P(
    Cases, RandomPicks,
    ::testing::Values(PickCase{"fragment", &WeaponProxy::RandomFragmentAndLockedWeapon, {2, 4, 12}},
                      // quality 4 and up: M4A1, P90, AWM
                      PickCase{"high", &WeaponProxy::GetRandomHightWeapon, {4, 10, 11}},
                      // quality 3 and below, guns only, no bow
                      PickCase{"low", &WeaponProxy::GetRandomLowerWeapon, {0, 1, 2, 3}}));

TEST_F(WeaponInventory, RandomPicksWithNoCandidateReturnNothingWithoutDrawing) {
  WriteWeapons(
      {{"M1911", WeaponType::Pistol, "5", 0, 0, 2}, {"BOW", WeaponType::Sniper, "1", 0, 0, 1}});
  ScriptedDraws scripted({0});
  EXPECT_EQ(proxy().GetRandomHightWeapon(), nullptr);
  EXPECT_EQ(proxy().RandomFragmentAndLockedWeapon(), nullptr);
  // Checked before the last pick, which does have a candidate. Without candidates the range would
  // be empty, so the picks must return null before asking for a number.
  EXPECT_EQ(scripted.asked.size(), 0u);
  EXPECT_EQ(proxy().GetRandomLowerWeapon()->Id, 0);  // the bow is no candidate
}

}  // namespace
