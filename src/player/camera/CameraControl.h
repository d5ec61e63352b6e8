#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine

class CamAndWeapAnims;
class FPSPlayer;
class FPSRigidBodyWalker;
class GunSway;
class InputControl;
class Ironsights;
class PlayerCharacter;
class PlayerWeapons;
class SmoothMouseLook;
class WeaponBehavior;

// Places the camera rig after each frame's movement: at the player's eyes in first person, or
// orbiting behind the player in third person (the parachute drop), pulled in by scenery. Other
// components find the player through playerObj.
class CameraControl : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> playerObj;
  engine::Ref<engine::SceneObject> weaponObj;
  engine::Ref<engine::Transform> myTransform;
  engine::Ref<engine::Transform> playerObjTransform;
  engine::Ref<engine::Transform> mainCameraTransform;
  engine::Ref<SmoothMouseLook> MouseLookComponent;
  engine::Ref<FPSPlayer> FPSPlayerComponent;
  engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
  engine::Ref<Ironsights> IronsightsComponent;
  engine::Ref<GunSway> GunSwayComponent;
  engine::Ref<CamAndWeapAnims> CamAndWeapAnimsComponent;
  engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
  engine::Ref<InputControl> InputComponent;
  engine::Ref<engine::Animator> AnimatorComponent;
  engine::Ref<PlayerCharacter> PlayerCharacterComponent;
  // The drawn weapon, handed over by the rack once the old one is down.
  engine::Ref<WeaponBehavior> gun;

  bool allowThirdPerson = true;
  bool allowFirstPerson = true;
  bool thirdPersonActive = false;
  bool tpSwitching = false;
  float tpPressTime = 0.0f;
  bool tpPressState = true;
  bool tpState = false;
  bool tpScopeState = false;  // third person was left for a scoped aim
  float returnSpeedAmt = 4.0f;
  float camSmoothSpeed = 0.075f;
  float horizontalRotateSpeed = 5.0f;
  float verticalRotateSpeed = 5.0f;
  float minZoom = 1.45f;
  float maxZoom = 10.0f;
  float verticalMin = -25.0f;
  float verticalMax = 85.0f;
  float sphereSizeTpCol = 0.3f;
  float rayTestPadding = -0.5f;
  float fpZoomHeadHeight = 1.27f;
  float tpModeSwitchZoomDist = 0.65f;
  engine::Vector2 offset{0.4f, 0.5f};
  engine::Vector2 offsetAmt;
  float zoomDistance = 0.0f;
  float previousZoomDist = 0.0f;
  float smoothedDistance = 0.0f;
  float targetDistance = 0.0f;
  float currentDistance = 0.0f;
  engine::Quaternion camRotation;
  engine::Vector3 direction;
  float vertical = 0.0f;
  float horizontal = 0.0f;
  // Landing dip of the weapon: landValue falls and rises again over landTime after a landing.
  bool landState = true;
  float landStartTime = -16.0f;
  float landTime = 0.35f;
  float landAmt = 1.0f;
  float landValue = 0.0f;
  float gunDown = 0.0f;
  float dampOrg = 0.0f;
  float dampVelocity = 0.0f;
  float stancePos = 0.0f, stancePosAmt = 0.0f;
  engine::Vector3 CameraAnglesAnim;
  int clipMask = ~0;

  static void Describe(engine::Fields& f);

  // A view-switch request: first person goes to third at once; third person starts the way back.
  void SwitchTps();
  static float ClampAngle(float angle, float min, float max);
  // The pull-in (0 or less) that keeps the orbit camera in front of scenery along direction.
  float AdjustLineOfSight(engine::Vector3 target, engine::Vector3 direction) const;

  void Start() override;
  void LateUpdate() override;

 private:
  void StanceOffset();
  void HandleSwitchRequest();
  void ScopedAim();
  void FirstPerson(engine::Vector3 target);
  void LeaveThirdPerson();
  void ThirdPerson(engine::Vector3 target);
  void EnterThirdPerson();
  void FollowOrbit(engine::Vector3 pivot);
  void CloseOrbit();
  void PlaceOrbitCamera(engine::Vector3 place);
  void PlaceRig(engine::Vector3 position);
  void SettleRoll();
  void LandingDip();

  float distanceVelocity_ = 0.0f;
  bool aimZoom_ = false;  // the orbit distance was saved for an aim
};
