/*
 * Checks what a freshly spawned player carries: consumable counts, helmet and boots, weapon damage
 * and the contents of the weapon slots. A test that alters stored records or the game mode does so
 * before SpawnPlayer, because the spawn reads them. Results are then read back from the entity,
 * the weapons, the records and the view events the fixture collects.
 */
#include <vector>

#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "match/GameManager.h"
#include "player/PlayerFixture.h"
#include "player/PlayerViewEvents.h"
#include "player/body/FPSPlayer.h"
#include "player/body/PlayerEntity.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/GameInfoProxy.h"
#include "profile/WeaponProxy.h"
#include "profile/WeaponTypeModel.h"

namespace {

class Loadout : public PlayerFixture {
 protected:
  static QM01::WeaponModel* Record(WeaponEnum weapon) {
    return QM01::WeaponProxy::Instance().FindWeaponByWeaponNameEnum(weapon);
  }
  PlayerEntity& entity() { return *player().PlayerEntity(); }
  // Reads the last element without a check, so at least one event with this id must have been sent
  // before the call.
  int LastShown(int id) { return engine::PayloadCast<int>(ViewsOf(id).back().payload); }
};

}  // namespace

TEST_F(Loadout, ConsumablesAreReadAndOneHelmetAndBootsUsedPerMatch) {
  Record(WeaponEnum::Grenade)->SetObtainCount(3);
  Record(WeaponEnum::BloodPack)->SetObtainCount(2);
  // One of the two helmets is used up by the spawn, which leaves 1. With no boots stored there is
  // nothing to use, so the count stays 0 instead of dropping to -1.
  Record(WeaponEnum::Helmet)->SetObtainCount(2);
  Record(WeaponEnum::Boots)->SetObtainCount(0);
  SpawnPlayer();
  EXPECT_EQ(entity().GrenadeNum(), 3);
  EXPECT_EQ(weapons().WeaponAt(5)->ammo, 3);
  EXPECT_EQ(entity().MedkitNum(), 2);
  EXPECT_EQ(entity().HelmetDurability(), 100);
  EXPECT_EQ(Record(WeaponEnum::Helmet)->ObtainCount(), 1);
  EXPECT_FLOAT_EQ(entity().ShoesDurability(), 0.0f);
  EXPECT_EQ(Record(WeaponEnum::Boots)->ObtainCount(), 0);
  EXPECT_EQ(LastShown(PlayerViewEvents::RefreshGrenadeNum), 3);
  EXPECT_EQ(LastShown(PlayerViewEvents::RefreshMedkitNum), 2);
}

TEST_F(Loadout, BonusItemsAreSpentFirstOnePerDecrease) {
  SpawnPlayer();
  struct Case {
    int stored, bonus, setTo;
    int storedAfter, bonusAfter, shown;
  };
  // In the second case, going from 3 to 2 spends one of two bonus items, so 3 stay stored and 3 +
  // 1 = 4 are shown. Setting 0 also costs just one bonus item. A rise from 1 to 4 leaves the bonus
  // alone and shows 5.
  for (const Case c : {Case{3, 1, 2, 3, 0, 3}, Case{3, 2, 2, 3, 1, 4}, Case{3, 2, 0, 3, 1, 4},
                       Case{3, 0, 2, 2, 0, 2}, Case{1, 1, 4, 4, 1, 5}}) {
    // The stored count goes in before the bonus. In the last case it drops from 2 to 1, and a
    // bonus already set would be spent on that.
    entity().SetMedkitNum(c.stored);
    entity().AddMedkitNum = c.bonus;
    entity().SetMedkitNum(c.setTo);
    EXPECT_EQ(entity().MedkitNum(), c.storedAfter);
    EXPECT_EQ(entity().AddMedkitNum, c.bonusAfter);
    EXPECT_EQ(LastShown(PlayerViewEvents::RefreshMedkitNum), c.shown);
    EXPECT_EQ(Record(WeaponEnum::BloodPack)->ObtainCount(), c.storedAfter);
  }
}

TEST_F(Loadout, PveUsesThePveDamageAndMountainSnipeTheNormalOne) {
  struct Case {
    GameMode mode;
    bool pve;
  };
  for (const Case c : {Case{GameMode::PVE, true}, Case{GameMode::MountainSnipe, false}}) {
    QM01::GameInfoProxy::Instance().GameMode = c.mode;
    GameManager::Instance().SetNpcManagerFactory(
        [](GameMode) { return std::shared_ptr<NpcManager>(); });
    GameManager::Instance().Init();
    SpawnPlayer();
    const QM01::WeaponModel* akms = Record(WeaponEnum::AKMS);
    // The expected damage is cut to a whole number first: a record value of 35.7 would be expected
    // as 35.
    EXPECT_FLOAT_EQ(weapons().WeaponAt(1)->damage,
                    static_cast<float>(static_cast<int>(c.pve ? akms->PveDamage : akms->Damage)));
    engine::Destroy(engine::Ref<engine::SceneObject>(player().gameObject()));
    Step();
  }
}

TEST_F(Loadout, BareHandedModesPutTheEmptyWeaponInTheKnifeSlot) {
  QM01::GameInfoProxy::Instance().GameMode = GameMode::Annihilate;
  SpawnPlayer();
  EXPECT_EQ(weapons().weaponOrder[0]->name, "Empty");
  EXPECT_EQ(weapons().WeaponAt(0)->WeaponName, "");
  // Only the slot is emptied; the entity still reports the equipped knife.
  ASSERT_NE(entity().CurKnife(), nullptr);
  EXPECT_EQ(entity().CurKnife()->Name, "Dagger");
}

TEST_F(Loadout, TypeWithoutAnEquippedRecordLeavesItsSlotEmpty) {
  for (QM01::WeaponTypeModel* type : QM01::WeaponProxy::Instance().WeaponTypeList())
    if (type->WeaponType == QM01::WeaponType::Sniper) type->SetEquipWeaponId(-1);
  SpawnPlayer();
  EXPECT_EQ(entity().CurSniper(), nullptr);
  // The empty slot is not null but holds the Unarmed weapon.
  EXPECT_TRUE(weapons().weaponOrder[2] == weapons().Unarmed);
  EXPECT_NE(entity().CurAssault(), nullptr);
}

TEST_F(Loadout, DurabilityStopsReachingTheHudOnceTheMatchIsOver) {
  SpawnPlayer();
  entity().SetHelmetDurability(50);
  EXPECT_FLOAT_EQ(GameHud::Fill(*hud, "ImgHelmetDurability"), 0.5f);
  GameManager::Instance().GameOver(true);
  entity().SetHelmetDurability(20);
  // The entity accepts 20, but the bar keeps the 50 / 100 = 0.5 it had when the match ended.
  EXPECT_FLOAT_EQ(GameHud::Fill(*hud, "ImgHelmetDurability"), 0.5f);
  EXPECT_EQ(entity().HelmetDurability(), 20);
}
