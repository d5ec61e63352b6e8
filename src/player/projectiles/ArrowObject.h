#pragma once
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
class Collider;
class MeshRenderer;
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace engine

class FPSPlayer;

// A bow or crossbow arrow from the pool: flies along its velocity, sticks where its look-ahead
// ray meets something (carried along by a moving body), and goes back to its pool after a while.
class ArrowObject : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody> myRigidbody;
  engine::Ref<engine::MeshRenderer> myMeshRenderer;
  engine::Ref<engine::BoxCollider> myBoxCol;
  bool hit = false;
  bool falling = false;
  float damage = 50.0f;
  float damageAdd = 20.0f;
  float force = 3.0f;
  // Set by the weapon at launch.
  float damageAddAmt = 0.0f;
  engine::Ref<FPSPlayer> FPSPlayerComponent;
  float hitTime = 0.0f;
  float startTime = 0.0f;
  float waitDuration = 30.0f;
  int objectPoolIndex = 0;
  engine::Ref<engine::Collider> hitCol;
  engine::Ref<engine::SceneObject> emptyObject;
  engine::Vector3 scale = engine::Vector3::one();
  engine::Vector3 initialColSize = engine::Vector3::one();
  engine::RaycastHit arrowRayHit;
  float hitCheckDist = 0.4f;
  int rayMask = ~0;
  float velFactor = 0.0f;
  float visibleDelay = 0.0f;

  static void Describe(engine::Fields& f);

  // Readies a copy just taken from the pool for a new flight; the weapon then sets damageAddAmt,
  // velFactor, objectPoolIndex and visibleDelay.
  void InitializeProjectile();
  // Lets a stuck arrow drop as a solid body where it is.
  void Fall();

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void Fly();
  bool Ignored(const engine::RaycastHit& rayHit) const;
  void Strike();
  void Carry(engine::Transform& target);
  void DamageTarget();
  void HitNpc();
  void Stuck();
  void ReturnToPool();
  void DestroyCarrier();
};
