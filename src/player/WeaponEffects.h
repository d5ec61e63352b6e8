#pragma once
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

// Impact particles and sounds, bullet marks, tracers and explosions of the player's weapons, the
// projectiles and the NPC bullets. One per player, on the weapon root.
class WeaponEffects : public engine::Component {
 public:
  static void Describe(engine::Fields&) {}

  // Impact particles and sound for a hit on hitcol; always true.
  bool ImpactEffects(engine::Ref<engine::Collider> hitcol, engine::Vector3 hitPoint, bool NpcAttack,
                     bool meleeAttack, engine::Vector3 rayNormal);
  // A bullet mark at a ray hit.
  void BulletMarks(const engine::RaycastHit& hit, bool meleeAttack);
};
