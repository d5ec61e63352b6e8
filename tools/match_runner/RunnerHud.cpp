/*
 * Copies the state of the weapon in hand into plain fields once a frame, and derives two values
 * the weapon does not hold: rounds fired, from the fall in the clip since the last reading, and a
 * bow's bolt speed, from the mass of its pooled projectile. A frame without a player or weapon
 * leaves the earlier values standing.
 */
#include "RunnerHud.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "player/body/FPSPlayer.h"
#include "player/projectiles/OrbObjectPool.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

ENGINE_COMPONENT(RunnerHud)

namespace {

// The impulse of a full draw over the mass of the bolt the weapon launches.
float BoltSpeed(const WeaponBehavior& weapon) {
  const OrbObjectPool* pool = OrbObjectPool::instance.get();
  const auto index = static_cast<std::size_t>(weapon.projectilePoolIndex);
  // Index 0 counts as no pool, and a negative index turns into a huge one in the cast, so the size
  // check rejects it too.
  if (!pool || index == 0 || index >= pool->objRegistry.size()) return 0.0f;
  const auto& bolts = pool->objRegistry[index].pooledObjs;
  if (bolts.empty() || !bolts.front()) return 0.0f;
  const engine::Ref<engine::Rigidbody> body = bolts.front()->GetComponent<engine::Rigidbody>();
  if (!body || body->mass <= 0.0f) return 0.0f;
  return (weapon.projectileForce + weapon.minimumProjForce) / body->mass;
}

}  // namespace

void RunnerHud::LateUpdate() {
  const engine::Ref<FPSPlayer> player = FPSPlayer::Instance;
  if (!player || !player->PlayerWeaponsComponent) return;
  WeaponBehavior* weapon = player->PlayerWeaponsComponent->CurrentWeaponBehaviorComponent.get();
  if (!weapon) return;
  const int now = weapon->bulletsLeft();
  // Compared before last_ and clip are overwritten below. On the same gun 30 to 27 adds 3; a
  // reload raises the clip and a switch changes the pointer, so neither counts as firing.
  if (weapon == last_ && weapon->WeaponType != QM01::WeaponType::Prop && now < clip)
    roundsFired += clip - now;
  last_ = weapon;
  type = weapon->WeaponType;
  clip = now;
  ammo = weapon->ammo;
  magazine = weapon->bulletsPerClip;
  semiAuto = weapon->semiAuto;
  drawnWeapon = weapon->fireOnRelease && weapon->pullProjectileForce &&
                weapon->WeaponType != QM01::WeaponType::Prop;
  draw = weapon->fireHoldMult;
  boltSpeed = drawnWeapon ? BoltSpeed(*weapon) : 0.0f;
}
