/*
 * Runs an arrow through one pooled life: InitializeProjectile readies it, Fly casts a ray ahead
 * each frame until Strike stops it, and Stuck waits out waitDuration before ReturnToPool. The hit
 * flag selects between flying and stuck. A target with a rigidbody gets a carrier object that the
 * arrow rides on, and the arrow must be moved off that carrier before the carrier or the target is
 * destroyed. Damage goes to NPCs or scenery according to the target's layer.
 */
#include "player/projectiles/ArrowObject.h"

#include <string>

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/GameLayers.h"
#include "npc/Npc.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/projectiles/ExplosiveObject.h"
#include "player/projectiles/OrbObjectPool.h"
#include "player/scenery/AppleFall.h"
#include "player/scenery/BreakableObject.h"
#include "player/scenery/MineExplosion.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "player/weapons/WeaponEffects.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"

using HxFramework::GameLayers;

ENGINE_COMPONENT(ArrowObject)

using engine::Ref;
using engine::Vector3;

namespace {

// How far from the struck bone's centre an arrow in an NPC is left, so it shows on the body.
constexpr float kNpcStickDepth = 0.15f;

// Empty when there is no pool, in which case arrows are left without a parent.
Ref<engine::Transform> PoolRoot() {
  return OrbObjectPool::instance ? OrbObjectPool::instance->myTransform : Ref<engine::Transform>();
}

}  // namespace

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

void ArrowObject::InitializeProjectile() {
  hit = false;
  falling = false;
  myRigidbody = GetComponent<engine::Rigidbody>();
  myBoxCol = GetComponent<engine::BoxCollider>();
  myMeshRenderer = GetComponentInChildren<engine::MeshRenderer>(true);
  // Hidden at launch; Update shows it once visibleDelay has passed since startTime.
  if (myMeshRenderer) myMeshRenderer->SetEnabled(false);
  if (myBoxCol) {
    // Undoes the widening that Strike gave the box on the previous flight.
    myBoxCol->size = initialColSize;
    myBoxCol->isTrigger = true;
  }
  startTime = engine::Time::time();
  if (myRigidbody) {
    myRigidbody->isKinematic = false;
    myRigidbody->interpolation = engine::RigidbodyInterpolation::Interpolate;
  }
  // The arrow may still hang under an old carrier, so it moves out before DestroyCarrier runs. The
  // scale is set after the move because keeping the world pose can alter the local scale.
  transform().SetParent(PoolRoot(), true);
  transform().SetLocalScale(scale);
  DestroyCarrier();
}

// Leaves hit set, so Stuck still counts down and recycles the arrow after it drops. The falling
// flag keeps Stuck from calling this again.
void ArrowObject::Fall() {
  if (myRigidbody) {
    myRigidbody->isKinematic = false;
    myRigidbody->interpolation = engine::RigidbodyInterpolation::Interpolate;
  }
  if (myBoxCol) myBoxCol->isTrigger = false;
  falling = true;
}

void ArrowObject::Start() { FPSPlayerComponent = FPSPlayer::Instance; }

void ArrowObject::Update() {
  if (myMeshRenderer && engine::Time::time() > startTime + visibleDelay)
    myMeshRenderer->SetEnabled(true);
  if (hit)
    Stuck();
  else
    Fly();
}

void ArrowObject::Fly() {
  // Faster shots look further ahead so they do not pass through thin targets between frames. With
  // hitCheckDist 0.4, a velFactor of 0 gives 0.4 and a velFactor of 1 gives 1.6.
  const float length = hitCheckDist + hitCheckDist * 3.0f * velFactor;
  if (engine::Physics::Raycast(transform().position(), transform().forward(), arrowRayHit, length,
                               rayMask, engine::QueryTriggerInteraction::Ignore) &&
      !Ignored(arrowRayHit)) {
    Strike();
    return;
  }
  if (!myRigidbody) return;
  const Vector3 velocity = myRigidbody->velocity();
  // Points the arrow along its path as it arcs; a velocity near zero has no usable direction, so
  // the last rotation is kept.
  if (velocity.magnitude() > 0.01f)
    transform().SetRotation(engine::Quaternion::LookRotation(velocity, Vector3::up()));
}

// Filters out other arrows and the player's own capsule, which the ray could meet right after
// launch. A missing collider counts as ignored too, so Strike can rely on having one.
bool ArrowObject::Ignored(const engine::RaycastHit& rayHit) const {
  if (!rayHit.collider) return true;
  if (rayHit.collider->GetComponent<ArrowObject>()) return true;
  const FPSRigidBodyWalker* walker =
      FPSPlayerComponent ? FPSPlayerComponent->FPSWalkerComponent.get() : nullptr;
  return walker && walker->capsule.get() == rayHit.collider.get();
}

void ArrowObject::Strike() {
  hitCol = arrowRayHit.collider;
  if (myRigidbody) {
    // Stops physics from moving the arrow before it is placed at the hit point.
    myRigidbody->isKinematic = true;
    myRigidbody->interpolation = engine::RigidbodyInterpolation::None;
  }
  // Doubles the box across the shaft and keeps its length: a size of (1, 1, 1) becomes (2, 2, 1).
  if (myBoxCol)
    myBoxCol->size = {initialColSize.x * 2.0f, initialColSize.y * 2.0f, initialColSize.z};
  transform().SetPosition(arrowRayHit.point);

  engine::Transform& target = hitCol->transform();
  Ref<engine::Rigidbody> body = hitCol->GetComponent<engine::Rigidbody>();
  // The collider may sit on a child of the object that holds the rigidbody, so one level up is
  // tried as well. Without a body there is no push and no carrier, and the arrow stays under the
  // pool root.
  if (!body && target.parent()) body = target.parent()->GetComponent<engine::Rigidbody>();
  if (body) {
    body->AddForce(transform().forward() * force, engine::ForceMode::Impulse);
    Carry(target);
  }
  DamageTarget();

  if (FPSPlayerComponent && FPSPlayerComponent->PlayerWeaponsComponent)
    if (auto effects = FPSPlayerComponent->PlayerWeaponsComponent->GetComponent<WeaponEffects>())
      effects->ImpactEffects(hitCol, arrowRayHit.point, false, true, arrowRayHit.normal);
  hitTime = engine::Time::time();
  // From the next Update on, Stuck runs instead of Fly.
  hit = true;
}

// A carrier with the target's rotation keeps the arrow's shape under a scaled, moving target.
void ArrowObject::Carry(engine::Transform& target) {
  DestroyCarrier();
  emptyObject = engine::SceneObject::Create("ArrowCarrier");
  emptyObject->transform().SetPosition(arrowRayHit.point);
  emptyObject->transform().SetRotation(target.rotation());
  emptyObject->transform().SetParent(Ref<engine::Transform>(target), true);
  transform().SetParent(Ref<engine::Transform>(emptyObject->transform()), true);
  // A fallback that fires one second after the arrow's own timeout, at 31 s with the default 30,
  // by which time Stuck has taken the arrow off the carrier.
  engine::Destroy(emptyObject, waitDuration + 1.0f);
}

void ArrowObject::DamageTarget() {
  engine::SceneObject& target = hitCol->gameObject();
  const float amount = damage + damageAddAmt;
  bool damaged = false;
  switch (target.layer()) {
    case GameLayers::Terrorist:
    case GameLayers::Police:
      HitNpc();
      // HitNpc does its own reporting, so the UpdateHitTime call below serves scenery only.
      return;
    case GameLayers::Default:
      if (ISceneryTarget* scenery =
              ISceneryTarget::FirstOf<AppleFall, BreakableObject, ExplosiveObject, MineExplosion>(
                  target)) {
        scenery->ApplyDamage(amount);
        damaged = true;
      }
      break;
    case GameLayers::Breakable:
      if (ISceneryTarget* scenery = ISceneryTarget::FirstOf<BreakableObject>(target)) {
        scenery->ApplyDamage(amount);
        damaged = true;
      }
      break;
    default:
      break;
  }
  if (damaged && FPSPlayerComponent) FPSPlayerComponent->UpdateHitTime();
}

// The damage is that of the weapon in hand when the arrow lands, not of the bow that shot it.
void ArrowObject::HitNpc() {
  // The ray strikes a bone's collider, while the Npc component is looked for on that object and up
  // through its parents.
  Ref<Npc> npc = hitCol->GetComponentInParent<Npc>();
  const WeaponBehavior* weapon =
      FPSPlayerComponent ? FPSPlayerComponent->WeaponBehaviorComponent.get() : nullptr;
  if (npc && weapon) {
    // Only a collider with exactly this bone name counts as a head shot.
    const bool headShot = hitCol->gameObject().name == "Bip001 Head";
    npc->Hit(QM01::PlayerModelProxy::Instance().PlayerModel().CurName(), weapon->WeaponName,
             static_cast<int>(weapon->damage), headShot, transform().forward(),
             arrowRayHit.rigidbody);
  }
  // Earlier receivers may have switched the bone off or destroyed it.
  if (!hitCol) return;
  const Vector3 centre = hitCol->bounds().center;
  // Moves the arrow along the line from the bone's centre to the hit point. A hit 0.4 from the
  // centre ends up 0.15 from it.
  transform().SetPosition(centre + (arrowRayHit.point - centre).normalized() * kNpcStickDepth);
}

void ArrowObject::Stuck() {
  if (engine::Time::time() > hitTime + waitDuration) {
    ReturnToPool();
    return;
  }
  // A target whose collider was switched off no longer holds the arrow, which drops and waits out
  // the rest of its time.
  if (!falling && hitCol && !hitCol->enabled()) Fall();
}

// A target about to be destroyed (a dead NPC removed from the match) would take the arrow
// with it and leave a dead slot in the pool's ring, so the arrow lets go first.
void ArrowObject::LateUpdate() {
  if (!hit || !emptyObject) return;
  // Destroying any ancestor takes its children along, so the whole chain above the carrier is
  // checked, not just the direct parent.
  for (Ref<engine::Transform> t = emptyObject->transform().parent(); t; t = t->parent()) {
    if (!t->gameObject().destroyPending()) continue;
    transform().SetParent(PoolRoot(), true);
    DestroyCarrier();
    Fall();
    return;
  }
}

void ArrowObject::ReturnToPool() {
  // The arrow leaves the carrier first, or it would be destroyed along with it instead of being
  // reused.
  transform().SetParent(PoolRoot(), true);
  DestroyCarrier();
  if (OrbObjectPool::instance)
    OrbObjectPool::instance->RecyclePooledObj(objectPoolIndex,
                                              Ref<engine::SceneObject>(gameObject()));
}

void ArrowObject::DestroyCarrier() {
  if (emptyObject) engine::Destroy(emptyObject);
  // Cleared at once so LateUpdate and later calls see no carrier, even if the engine removes the
  // object later.
  emptyObject = {};
}
