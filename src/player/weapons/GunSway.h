#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "player/KeptAngles.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class CameraControl;
class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class Ironsights;
class WeaponBehavior;

// Turns the weapon root with the camera rig, tilts it with the last shot's roll kick and the lean,
// and works out how far the weapon lags behind quick turns (the sights' side and raise).
class GunSway : public engine::Component {
 public:
  engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
  engine::Ref<Ironsights> IronsightsComponent;
  engine::Ref<FPSPlayer> FPSPlayerComponent;
  engine::Ref<InputControl> InputComponent;
  engine::Ref<WeaponBehavior> WeaponBehaviorComponent;
  engine::Ref<CameraControl> CameraControlComponent;
  engine::Ref<engine::SceneObject> cameraObj, playerObj;
  engine::Ref<engine::Transform> myTransform;

  float swayAmount = 1.0f;
  float swayVal = 1.0f;
  float swingAmt = 0.035f, swingSpeed = 9.0f;
  engine::Vector3 targetRotation, targetRotation2;
  float dampSpeed = 0.001f;
  float dampVelocity1 = 0.0f, dampVelocity2 = 0.0f;
  float zAxis1 = 0.0f, zAxis2 = 0.0f;
  float localSide = 0.0f, localRaise = 0.0f;
  float zDamp = 0.0f, zDampVel = 0.0f;
  engine::Vector3 tempEulerAngles;
  bool dzAiming = false;

  static void Describe(engine::Fields& f);

  void Start() override;
  void Update() override;

 private:
  void ChooseStrength();
  void FollowRig(float dt);
  void SwayOffsets(float dt);

  // The rig's angles in each space, read every frame.
  KeptAngles rigLocalAngles_;
  KeptAngles rigWorldAngles_;
};
