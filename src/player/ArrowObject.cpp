/*
 * Registers the arrow component, lists its tunable fields by name and looks up the player at
 * Start.
 */
#include "player/ArrowObject.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "player/FPSPlayer.h"

ENGINE_COMPONENT(ArrowObject)

void ArrowObject::Describe(engine::Fields& f) {
  f("damage", &ArrowObject::damage);
  f("damageAdd", &ArrowObject::damageAdd);
  f("force", &ArrowObject::force);
  f("waitDuration", &ArrowObject::waitDuration);
  f("scale", &ArrowObject::scale);
  f("initialColSize", &ArrowObject::initialColSize);
  f("hitCheckDist", &ArrowObject::hitCheckDist);
  f("rayMask", &ArrowObject::rayMask);
}

// Clears only the two flight flags; damage, force and the other listed fields keep their values.
void ArrowObject::InitializeProjectile() {
  hit = false;
  falling = false;
}

// Read once, so a player instance set later is not picked up here.
void ArrowObject::Start() { FPSPlayerComponent = FPSPlayer::Instance; }

void ArrowObject::Update() {}
