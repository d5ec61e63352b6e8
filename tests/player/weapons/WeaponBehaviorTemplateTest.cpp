/*
 * Checks the shipped weapon templates against what the weapon code needs from them. The tests load
 * templates by path, in most cases built from a weapon record's name, put a copy under the rig's
 * camera and inspect its parts and settings. Copies are destroyed before the next one is made, so
 * that they do not pile up under the camera. A failed ASSERT ends the whole test, so templates
 * after the first missing one go unchecked in that run.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/WeaponRig.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponProxy.h"

namespace {

using engine::Ref;
using QM01::WeaponType;

using WeaponTemplates = WeaponRig;

// Picks the records the loops below visit. Types left out, such as the zombie arms, are not held
// to these rules and have a test of their own.
bool Equippable(WeaponType type) {
  return type == WeaponType::Pistol || type == WeaponType::Assault || type == WeaponType::Sniper ||
         type == WeaponType::RPG || type == WeaponType::Knife;
}

// Every weapon the player can equip or pick up has a template the rack and the shot sequence
// can use: the record's type, three sources, a model with an animator, and its muzzle or blade.
TEST_F(WeaponTemplates, EveryEquippableRecordHasAWorkingTemplate) {
  // Counted so that an empty or shortened record list fails at the end instead of passing with
  // nothing looked at.
  int checked = 0;
  for (const QM01::WeaponModel* record : QM01::WeaponProxy::Instance().WeaponList()) {
    if (!Equippable(record->WeaponType)) continue;
    ++checked;
    const std::string path = "WeaponPrefab/" + record->Name;
    auto tmpl = engine::ResourceFolder::Load<engine::ObjectTemplate>(path);
    ASSERT_TRUE(tmpl) << path;
    Ref<engine::SceneObject> copy = engine::Instantiate(tmpl, camera);
    Ref<WeaponBehavior> weapon = copy->GetComponent<WeaponBehavior>();
    ASSERT_TRUE(weapon) << path;
    EXPECT_EQ(weapon->WeaponType, record->WeaponType) << path;
    EXPECT_TRUE(weapon->haveWeapon) << path;
    EXPECT_EQ(copy->GetComponents<engine::AudioSource>().size(), 3u) << path;
    ASSERT_TRUE(weapon->weaponMesh) << path;
    EXPECT_TRUE(weapon->weaponMesh->GetComponent<engine::Animator>()) << path;
    EXPECT_GE(weapon->weaponMesh->transform().childCount(), 4) << path << ": the gun is child 3";
    EXPECT_TRUE(weapon->readySnd) << path;
    // The swing delay separates the two kinds: above zero for a blade, which also needs a trail
    // and a swing sound, and exactly zero for a gun, which needs a muzzle, a shot sound and a
    // reload sound. A wrong delay would make the gun code treat one as the other.
    if (record->WeaponType == WeaponType::Knife) {
      EXPECT_GT(weapon->meleeSwingDelay, 0.0f) << path;
      EXPECT_TRUE(copy->transform().Find("Arm01/Gun/Trail")) << path;
      EXPECT_TRUE(weapon->meleeSnd) << path;
    } else {
      EXPECT_TRUE(weapon->muzzleFlash) << path;
      EXPECT_TRUE(weapon->fireSnd) << path;
      EXPECT_TRUE(weapon->reloadSnd) << path;
      EXPECT_EQ(weapon->meleeSwingDelay, 0.0f) << path;
    }
    // A dual weapon needs a left and a right muzzle on top of the common one checked above.
    if (weapon->isDual) {
      EXPECT_TRUE(weapon->muzzleFlashL && weapon->muzzleFlashR) << path;
    }
    if (record->WeaponType == WeaponType::RPG) {
      EXPECT_TRUE(copy->transform().Find("Arm01/RPG/MagazinePoint")) << path;
    }
    // Applies the record's own numbers to the copy, so the check below covers record and template
    // together: the weapon must come out with something in its magazine.
    weapon->SetWeaponAttribute(record->WeaponType, record->Name, record->Damage,
                               record->MagazineCapacity, record->Ammo, record->Range,
                               record->FireRate, record->MoveSpeedBonus);
    EXPECT_GT(weapon->bulletsLeft(), 0) << path;
    engine::DestroyImmediate(copy);
  }
  // Adding or removing an equippable record means changing this number, and a new record needs a
  // template of the same name.
  EXPECT_EQ(checked, 40);
}

// An infected player's arms are melee weapons of their own: a bite's reach and pace, a swing
// sound, and no magazine to reload, rather than a gun's defaults.
TEST_F(WeaponTemplates, TheZombieArmsAreMeleeWeaponsWithABitesReach) {
  for (const char* name : {"ZombieArm0", "ZombieArm1", "ZombieArm2"}) {
    const auto tmpl =
        engine::ResourceFolder::Load<engine::ObjectTemplate>(std::string("WeaponPrefab/") + name);
    ASSERT_TRUE(tmpl) << name;
    Ref<engine::SceneObject> copy = engine::Instantiate(tmpl, camera);
    Ref<WeaponBehavior> arm = copy->GetComponent<WeaponBehavior>();
    ASSERT_TRUE(arm) << name;
    EXPECT_EQ(arm->WeaponType, WeaponType::Zombie) << name;
    EXPECT_GT(arm->meleeSwingDelay, 0.0f) << name << " swings";
    EXPECT_GT(arm->tpMeleeSwingDelay, 0.0f) << name;
    EXPECT_LE(arm->range, 2.0f) << name;
    EXPECT_GE(arm->fireRate, 0.5f) << name << " bites, not bursts";
    // With no reserve there is nothing a reload could draw on.
    EXPECT_EQ(arm->ammo, 0) << name << " has nothing to reload";
    EXPECT_TRUE(arm->meleeSnd) << name;
    EXPECT_EQ(copy->GetComponents<engine::AudioSource>().size(), 3u) << name;
    // One frame lets the arm start up before its magazine is compared; it must begin full, since
    // no reload will fill it.
    Step();
    EXPECT_EQ(arm->bulletsLeft(), arm->bulletsPerClip) << name;
    engine::DestroyImmediate(copy);
  }
}

// Guns bring their flash, light, smoke and shells; launchers eject nothing and bows only fly
// their arrow from the arrow pool.
TEST_F(WeaponTemplates, GunsCarryTheirMuzzleEffectsAndBowsTheirArrows) {
  for (const QM01::WeaponModel* record : QM01::WeaponProxy::Instance().WeaponList()) {
    // Blades have no muzzle, so only the equippable weapons that shoot are left.
    if (!Equippable(record->WeaponType) || record->WeaponType == WeaponType::Knife) continue;
    const std::string path = "WeaponPrefab/" + record->Name;
    Ref<engine::SceneObject> copy =
        engine::Instantiate(engine::ResourceFolder::Load<engine::ObjectTemplate>(path), camera);
    Ref<WeaponBehavior> weapon = copy->GetComponent<WeaponBehavior>();
    ASSERT_TRUE(weapon) << path;
    // Among these types, firing on release marks a bow. It must fly its arrow from pool 6 and
    // carry no flash, tracer or shell, so the muzzle checks further down are skipped for it.
    if (weapon->fireOnRelease) {
      EXPECT_EQ(weapon->projectilePoolIndex, 6) << path;
      EXPECT_FALSE(weapon->muzzActive) << path;
      EXPECT_FALSE(weapon->useTracers) << path;
      EXPECT_FALSE(weapon->spawnShell) << path;
      engine::DestroyImmediate(copy);
      continue;
    }
    EXPECT_TRUE(weapon->muzzleFlash->gameObject().GetComponent<engine::Renderer>()) << path;
    EXPECT_TRUE(weapon->muzzleLightObj && weapon->muzzleLightObj->GetComponent<engine::Light>())
        << path;
    EXPECT_TRUE(weapon->muzzleSmokeParticles && weapon->barrelSmokeParticles) << path;
    // A weapon counts as a launcher if it is a rocket launcher or draws its projectile from a pool
    // other than 0. Both spawnShell and useTracers must be the exact opposite, so an ordinary gun
    // lacking either fails too.
    const bool launcher = weapon->isRPG || weapon->projectilePoolIndex != 0;
    EXPECT_EQ(weapon->spawnShell, !launcher) << path;
    if (weapon->spawnShell) {
      EXPECT_EQ(weapon->shellRBPoolIndex, 3) << path;
    }
    EXPECT_EQ(weapon->useTracers, !launcher) << path;
    engine::DestroyImmediate(copy);
  }
}

// These props are loaded by path rather than through a weapon record, so the loops above would not
// notice if one went missing.
TEST_F(WeaponTemplates, TheCloseUpBulletsLoad) {
  for (const char* path : {"Props3D/Bullet", "Props3D/Shotgun_bullet"})
    EXPECT_TRUE(engine::ResourceFolder::Load<engine::ObjectTemplate>(path)) << path;
}

}  // namespace
