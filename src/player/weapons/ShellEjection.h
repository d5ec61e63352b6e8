#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {
class Collision;
class Rigidbody;
class SceneObject;
class Transform;
}  // namespace engine

class FPSPlayer;
class FPSRigidBodyWalker;
class PlayerWeapons;
class WeaponBehavior;

// An ejected shell: it rides with the weapon for a moment, then tumbles free, clicks when it
// lands and goes back to its pool.
class ShellEjection : public engine::Component {
 public:
  engine::Ref<FPSPlayer> FPSPlayerComponent;
  engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
  engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
  engine::Ref<WeaponBehavior> WeaponBehaviorComponent;
  engine::Ref<engine::Rigidbody> RigidbodyComponent;
  engine::Ref<engine::Rigidbody> PlayerRigidbodyComponent;
  engine::Ref<engine::SceneObject> playerObj;
  engine::Ref<engine::SceneObject> gunObj;
  engine::Ref<engine::Transform> myTransform;
  std::vector<std::shared_ptr<engine::AudioClip>> shellSounds;
  bool parentState = true;
  bool soundState = true;
  float rotateAmt = 0.1f;
  float shellRotateUp = 0.25f;
  float shellRotateSide = 0.25f;
  int shellDuration = 5;
  float shellRemovalTime = 0.0f;
  float startTime = 0.0f;
  int RBPoolIndex = 0;
  bool dzAiming = false;

  static void Describe(engine::Fields& f);

  // Arms a freshly ejected shell: its life, its spin and its release from the weapon.
  void InitializeShell();

  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Sequence Release();
};
