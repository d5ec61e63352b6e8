#pragma once
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "npc/NpcCamp.h"
#include "profile/WeaponType.h"

// A grenade an NPC throws from the match's grenade pool.
struct NpcGrenadeThrow {
  int pool = 0;
  engine::Vector3 position;
  engine::Quaternion rotation;
  engine::Vector3 velocity;
  float fuseTime = 0.0f;
  float damage = 0.0f;
  // The thrower's side and name for the kill report; none leaves the grenade's own.
  std::optional<std::pair<NpcCamp, std::string>> thrower;
};

// What the NPC side reads of the player character and of the player's code and does to them, in
// one place: no other NPC file includes the player's headers.
struct NpcPlayerLink {
  static bool Exists();
  static engine::Ref<engine::Transform> Transform();
  static NpcCamp Camp();
  static bool IsDead();
  // The type of the weapon in the player's hands, if any.
  static std::optional<QM01::WeaponType> HeldWeaponType();
  // The profile name, which the player's hits carry as the attacker's name.
  static const std::string& ProfileName();
  static void ApplyDamage(engine::Vector3 enemyForward, const std::string& enemyName,
                          const std::string& uesedWeaponName, int damage, bool headShoot);
  // A bullet mark and an impact effect for a shot that hit scenery.
  static void SceneryHitEffects(const engine::RaycastHit& hit);
  // A zombie's bite on the player character at target turns it.
  static void Infect(const engine::Transform& target);
  // False when the pool is missing or empty.
  static bool ThrowGrenade(const NpcGrenadeThrow& grenade);
  // A weapon left lying for the player to take.
  static void DropWeapon(engine::Vector3 position, const std::string& weaponName);
};
