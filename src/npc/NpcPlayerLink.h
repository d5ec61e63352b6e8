#pragma once
#include <optional>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "player/NpcCamp.h"
#include "profile/WeaponType.h"

// What the NPC side reads of the player character and does to it, in one place.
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
};
