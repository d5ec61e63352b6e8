/*
 * Passes hits and qualifying trigger entries alike to the ExplosiveObject on the same object.
 */
#include "player/scenery/MineExplosion.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "player/projectiles/ExplosiveObject.h"

ENGINE_COMPONENT(MineExplosion)

void MineExplosion::ApplyDamage(float damage) {
  if (auto explosive = GetComponent<ExplosiveObject>()) explosive->ApplyDamage(damage);
}

void MineExplosion::OnTriggerEnter(engine::Collider& other) {
  const int layer = other.gameObject().layer();
  // Triggers and colliders without a rigid body are ignored, as are layers other than 11 and 13.
  if (other.isTrigger || !other.attachedRigidbody() || (layer != 11 && layer != 13)) return;
  ApplyDamage(1.0f);
}
