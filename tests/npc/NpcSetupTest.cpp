/*
 * Checks what an NPC holds once it is spawned and how equipping a weapon changes it: blackboard
 * entries, the models under its right hand, range, damage and the bone it aims with. Blackboard
 * values are read by turning a GameDataType into its string key and casting the payload. Tests
 * that depend on the game mode set it before the spawn, because the values are read from NPCs
 * created under that mode.
 */
#include <gtest/gtest.h>

#include "NpcFixture.h"
#include "engine/anim/AimIK.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "npc/GameDataType.h"
#include "sdk/Expand.h"

using engine::Ref;
using engine::Transform;

namespace {

class NpcSetup : public NpcFixture {
 protected:
  // Looks for the hand at any depth below the NPC and for the model from there. A missing hand or
  // model counts as not shown, just like an inactive one; activeSelf reads the model's own flag,
  // not its parents'.
  bool Shown(Npc& npc, const char* name) {
    Ref<Transform> hand = Expand::FindAllChild(npc.transform(), "Bip001 R Hand");
    Ref<Transform> model = hand ? hand->Find(name) : Ref<Transform>();
    return model && model->gameObject().activeSelf();
  }
  bool Has(Npc& npc, GameDataType key) {
    return npc.GameData()->count(std::string(GameDataKey(key))) > 0;
  }
  // at() throws for an absent key, so a missing entry fails the test instead of passing as a
  // default value. T has to be the type that was stored; use Has() where absence is a valid
  // outcome.
  template <class T>
  T Read(Npc& npc, GameDataType key) {
    return engine::PayloadCast<T>(npc.GameData()->at(std::string(GameDataKey(key))));
  }
};

TEST_F(NpcSetup, CreationAndInitFillTheBlackboardAndFreeTheAimTarget) {
  Ref<Npc> npc = Spawn("Npc/Police/1", {1, 0, 2}, NpcCamp::Police);
  EXPECT_EQ(Read<Ref<Transform>>(*npc, GameDataType::Self), Ref<Transform>(npc->transform()));
  EXPECT_EQ(Read<NpcCamp>(*npc, GameDataType::NpcCamp), NpcCamp::Police);
  EXPECT_EQ(npc->Hp(), 150);
  ASSERT_TRUE(npc->m_IKTarget);
  // The aim target has no parent, so it does not move along with the NPC's body.
  EXPECT_FALSE(npc->m_IKTarget->parent());
  ASSERT_TRUE(npc->m_Material);
  EXPECT_EQ(npc->m_Material->gameObject().name, "Body");
}

struct WeaponCase {
  NpcWeapon weapon;
  const char* sound;  // nullptr: no sound key
  int damage;
  bool scabbard;
};

class NpcWeapons : public NpcSetup, public ::testing::WithParamInterface<WeaponCase> {};

TEST_P(NpcWeapons, EquipShowsOnlyTheWeaponAndSetsItsValues) {
  const WeaponCase& c = GetParam();
  Ref<Npc> npc = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist, c.weapon);
  for (const char* name : {"M9", "AKMS", "AWM", "Grenade", "Dagger", "Katana"}) {
    // Comparing the two truth values covers both directions: with AWM equipped, "AWM" must be
    // shown and the five other models must be hidden.
    EXPECT_EQ(Shown(*npc, name), engine::EnumNames<NpcWeapon>::Name(c.weapon) == name) << name;
  }
  EXPECT_EQ(Read<NpcWeapon>(*npc, GameDataType::EquipWeapon), c.weapon);
  EXPECT_EQ(Read<int>(*npc, GameDataType::Damage), c.damage);
  EXPECT_EQ(Read<int>(*npc, GameDataType::GrenadeDamage), 100);
  // The table's sound serves as a yes or no here: guns have the key, while the grenade and the
  // blades must not have one at all.
  EXPECT_EQ(Has(*npc, GameDataType::WeaponSound), c.sound != nullptr);
  if (c.sound) {
    EXPECT_NE(Read<std::string>(*npc, GameDataType::WeaponSound).find("_shoot"), std::string::npos);
  }
  EXPECT_EQ(static_cast<bool>(Expand::FindAllChild(npc->transform(), "Scabbard")), c.scabbard);
}

INSTANTIATE_TEST_SUITE_P(Weapons, NpcWeapons,
                         ::testing::Values(WeaponCase{NpcWeapon::M9, "M9", 3, true},
                                           WeaponCase{NpcWeapon::AKMS, "AKMS", 3, true},
                                           WeaponCase{NpcWeapon::AWM, "AWM", 15, true},
                                           WeaponCase{NpcWeapon::Grenade, nullptr, 3, true},
                                           WeaponCase{NpcWeapon::Dagger, nullptr, 3, true},
                                           WeaponCase{NpcWeapon::Katana, nullptr, 3, false}));

TEST_F(NpcSetup, RangeAndDamageFollowTheMode) {
  Ref<Npc> rifle = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist, NpcWeapon::AKMS);
  // m_Range is a squared distance, so 130 to 255 means roughly 11.4 to 16 units, and the 2500 of
  // the AWM below means 50.
  EXPECT_GE(rifle->m_Range, 130.0f);
  EXPECT_LE(rifle->m_Range, 255.0f);
  EXPECT_FLOAT_EQ(Spawn("Npc/Terrorist/1", {3, 0, 0}, NpcCamp::Terrorist, NpcWeapon::AWM)->m_Range,
                  2500.0f);

  SetMode(GameMode::BattleGrounds);
  // The same weapons give 15 and 3 outside this mode; here they drop to 3 and 1.
  EXPECT_EQ(Read<int>(*Spawn("Npc/Police/0", {6, 0, 0}, NpcCamp::None, NpcWeapon::AWM),
                      GameDataType::Damage),
            3);
  EXPECT_EQ(Read<int>(*Spawn("Npc/Police/1", {9, 0, 0}, NpcCamp::None, NpcWeapon::Katana),
                      GameDataType::Damage),
            1);

  SetMode(GameMode::MountainSnipe);
  // Two different weapons show that the mode overrides both values: each gets 160000, which is 400
  // units squared, and a damage of 1.
  for (NpcWeapon weapon : {NpcWeapon::AWM, NpcWeapon::M9}) {
    Ref<Npc> npc = Spawn("Npc/Terrorist/2", {12, 0, 0}, NpcCamp::Terrorist, weapon);
    EXPECT_FLOAT_EQ(npc->m_Range, 160000.0f);
    EXPECT_EQ(Read<int>(*npc, GameDataType::Damage), 1);
  }
}

TEST_F(NpcSetup, ReequippingReusesAndShowsTheModels) {
  Ref<Npc> npc = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist, NpcWeapon::AKMS);
  // Counted after the first equip, so a switch away and back that added models again would raise
  // it.
  const std::size_t models = npc->WeaponList.size();
  npc->SetEquipWeapon(NpcWeapon::AWM, 0.65f);
  npc->SetEquipWeapon(NpcWeapon::AKMS, 0.65f);
  EXPECT_TRUE(Shown(*npc, "AKMS"));
  EXPECT_FALSE(Shown(*npc, "AWM"));
  EXPECT_EQ(npc->WeaponList.size(), models);
  EXPECT_EQ(npc->m_MuzzleFlash->gameObject().name, "MuzzleFlash");
  // The parent tells whose muzzle it is; the object's name alone would not show that it belongs to
  // the AKMS.
  EXPECT_EQ(npc->m_MuzzleFlash->parent()->gameObject().name, "AKMS");
  EXPECT_EQ(npc->m_AimIK->aimTransform, npc->m_MuzzleFlash);
}

TEST_F(NpcSetup, AGunWithoutMuzzleAimsWithTheHand) {
  // The NPC starts with another gun, so the AKMS muzzle can be removed before the AKMS is
  // equipped. SetEquipWeapon then finds no muzzle and has to fall back to the hand, both as the
  // muzzle and as the aim transform.
  Ref<Npc> npc = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist, NpcWeapon::M9);
  Ref<Transform> hand = Expand::FindAllChild(npc->transform(), "Bip001 R Hand");
  engine::DestroyImmediate(Ref<engine::SceneObject>(hand->Find("AKMS/MuzzleFlash")->gameObject()));
  npc->SetEquipWeapon(NpcWeapon::AKMS, 0.65f);
  EXPECT_EQ(npc->m_MuzzleFlash, hand);
  EXPECT_EQ(npc->m_AimIK->aimTransform, hand);
  EXPECT_TRUE(npc->m_AimIK->enabled());
}

TEST_F(NpcSetup, MoveAndAttackTargetsGoThroughTheBlackboard) {
  Ref<Npc> npc = Spawn("Npc/Police/0", {0, 0, 0}, NpcCamp::Police);
  EXPECT_FALSE(npc->GetAtkTarget());
  Ref<Transform> spot = Dummy({5, 0, 5});
  // No frame is stepped in this test: the spot is not in the enemies list, and the NPC's frame
  // step would let go of such an attack target.
  npc->SetTargetPosition(spot);
  npc->AppointAtkTarget(spot);
  EXPECT_EQ(Read<Ref<Transform>>(*npc, GameDataType::MoveTarget), spot);
  EXPECT_EQ(npc->GetAtkTarget(), spot);
}

}  // namespace
