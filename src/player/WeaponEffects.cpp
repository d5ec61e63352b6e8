/*
 * Registers the component; ImpactEffects ignores its arguments and returns true, and BulletMarks
 * has an empty body.
 */
#include "player/WeaponEffects.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(WeaponEffects)

bool WeaponEffects::ImpactEffects(engine::Ref<engine::Collider>, engine::Vector3, bool, bool,
                                  engine::Vector3) {
  return true;
}

void WeaponEffects::BulletMarks(const engine::RaycastHit&, bool) {}
