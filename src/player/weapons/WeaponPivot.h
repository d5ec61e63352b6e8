#pragma once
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
class PlayerWeapons;
class SmoothMouseLook;
class WeaponBehavior;

// Turns the weapon models by small yaw and pitch steps about a pivot point: back to neutral with
// the animated bob in ordinary play, inside a box before the view in dead-zone looking, ahead of
// the look input in sway leading. Also plays the weapon's jump and landing animations.
class WeaponPivot : public engine::Component {
 public:
  engine::Ref<GunSway> GunSwayComponent;
  engine::Ref<SmoothMouseLook> SmoothMouseLookComponent;
  engine::Ref<FPSPlayer> FPSPlayerComponent;
  engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
  engine::Ref<InputControl> InputComponent;
  engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
  engine::Ref<Ironsights> IronsightsComponent;
  engine::Ref<WeaponBehavior> WeaponBehaviorComponent;
  engine::Ref<CamAndWeapAnims> CamAndWeapAnimsComponent;
  engine::Ref<engine::Animator> PivotAnimatorComponent;
  engine::Ref<engine::SceneObject> playerObj;
  engine::Ref<engine::Transform> myTransform, childTransform, pivot;

  // Template switches; all off in ordinary play.
  bool noDeadzoneAiming = false;
  bool deadzoneLooking = false, deadzoneZooming = false, wasDeadzoneZooming = false;
  bool swayLeadingMode = false, swayLeadingFollowCrosshair = true;
  bool dzAimState = false, dzZoomState = false;
  bool jumpingAnims = true;

  float horizontalSpeed = 1.0f, verticalSpeed = 1.0f, neutralSpeed = 0.2f;
  float swayAmount = 1.0f;
  // Dead-zone zooming looks freely only with a weapon whose aimed field of view is wider.
  float maxFreeAimFOV = 15.0f;
  float swayAmt = 1.0f;  // the gun sway's strength at start
  engine::Vector3 animOffsetTarg;
  engine::Vector3 rotateAmtNeutral;
  float cameraParentYaw = 0.0f;
  float x = 0.0f, y = 0.0f, sumX = 0.0f, sumY = 0.0f;
  float velocity2 = 0.0f, velocity3 = 0.0f;
  bool init = false;

  static void Describe(engine::Fields& f);

  void PlayJumpAnim();
  void PlayLandAnim();
  void HorizontalLook();
  void VerticalLook();
  void ToggleDeadzoneZooming();
  void ToggleSwayLeadingMode() { swayLeadingMode = !swayLeadingMode; }

  void Start() override;
  void Update() override;

 private:
  bool Aiming() const;
  bool ThirdPerson() const;
  void UpdateDeadzoneFlags();
  void ToggleDeadzoneLooking();
  void DeadzoneZoomingFlags();
  void SetAimingFlags(bool dzAiming);
  void DeadzoneStep();
  void OrdinaryStep();
  void ClampToBox(const WeaponBehavior& weapon);
  void Turn();
};
