#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/anim/AnimatorParameter.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/TreeComponents.h"
#include "player/weapons/ThirdPersonWeapons.h"

namespace engine {
class Animator;
class AnimatorController;
class Material;
class Renderer;
class SceneObject;
class Transform;
}  // namespace engine

class CameraControl;
class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class PlayerWeapons;
class SmoothMouseLook;
class WeaponBehavior;

// The player's animated body: dressed for the player's side, carrying the parachute in the battle
// royale, showing the current weapon's third-person model and fed from the walker, the look
// control and the weapon.
class PlayerCharacter : public engine::Component {
 public:
  engine::Ref<engine::Transform> headBone, chestBone, spineBone;

  engine::Ref<engine::SceneObject> playerObj;
  engine::Ref<engine::Transform> playerTransform;
  engine::Ref<engine::SceneObject> weaponObj;  // root of the third-person weapon models
  engine::Ref<InputControl> InputComponent;
  engine::Ref<FPSRigidBodyWalker> walkerComponent;
  engine::Ref<FPSPlayer> FPSPlayerComponent;
  engine::Ref<SmoothMouseLook> SmoothMouseLookComponent;
  engine::Ref<CameraControl> CameraControlComponent;
  engine::Ref<WeaponBehavior> WeaponBehaviorComponent;
  engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
  engine::Ref<engine::Transform> myTransform;
  engine::Ref<engine::Transform> mainCamTransform;

  // The copy of the body shown under the first-person camera.
  engine::Ref<engine::SceneObject> fpBodyObj;
  engine::Ref<engine::Transform> fpBodyTransform;
  engine::Ref<engine::Animator> fpBodyAnim;
  bool displayVisibleBody = false;
  std::shared_ptr<engine::AnimatorController> fpBodyController;
  // The copy's renderers drawn with materialToReplace get alternateBodyMaterial instead.
  std::shared_ptr<engine::Material> alternateBodyMaterial, materialToReplace;

  ThirdPersonWeapons weaponModels;
  engine::Vector3 weaponModelParentAngles;
  int lastWeapon = -1;

  engine::Ref<engine::SceneObject> PoliceBody, PoliceBid, TerroristBody, TerroristBid;
  engine::Ref<engine::SceneObject> ZombieBody, ZombieBid;
  engine::Ref<engine::SceneObject> Parachute;

  float idleYawAng = 0.0f;
  float modelPitch = 0.0f, modelPitchCrouch = 0.0f;
  float modelForward = 0.0f, modelForwardCrouch = 0.0f;
  float modelUp = 0.0f, modelUpCrouch = 0.0f;
  float modelStandScale = 1.0f, modelCrouchScale = 1.0f;
  float sprintStrafeRight = 0.0f;
  float modelPosSmoothSpeed = 0.0f;
  float tpswitchTime = 0.0f;  // when the camera last came back to first person

  engine::Vector3 chestAngles, spineAngles;
  float headRotation = 0.0f, headRotationCrouch = 0.0f;
  bool rotateHead = false;
  float boneAng1Amt = 1.0f;
  float torsoLayerWeight = 1.0f, torsoLayerWeight2 = 1.0f;

  int moveDir = 0, moveState = 0, proneTransition = 0;
  float forwardSpeedAmt = 0.0f, swimBlendAmt = 0.0f;

  static void Describe(engine::Fields& f);

  // Looked up below the body on first use and kept.
  const engine::Ref<engine::Animator>& anim();

  void ChangeBody();
  void CreateParachute();
  void SelectCurrentWeapon();

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void FindBones();
  void FindPlayer();
  void CreateFirstPersonBody();
  void MountWeaponModels();
  // The weapon of this number flashes, smokes and ejects from its third-person model.
  void HandThirdPersonPoints(int weaponNumber, MultiDimensionalWeapons& entry);
  void FollowPlayer(float dt);
  void SmoothOffsets(float dt);
  void SendParameters(float dt);
  // The parameters that settle while the player holds still, sent only when one changes.
  void SendSettledParameters(int arms, bool shotgun);
  void SendWeaponActions();
  void ShowForView();
  bool IsWeaponFlash(const engine::Ref<engine::Renderer>& renderer);
  int ComputeMoveState() const;
  int ComputeMoveDir() const;
  // 0 no weapon in the hands, 1 holding it ready, 2 lowered for the sprint, 3 aiming.
  int ComputeArmsState() const;
  // The body's controller and, when it exists, the first-person body's.
  void ForEachAnimator(const std::function<void(engine::Animator&)>& send);
  void SetTrigger(std::string_view name);

  engine::Ref<engine::Animator> _anim;
  engine::Vector3 basePosition_;
  engine::Quaternion baseRotation_;
  float yawAmt_ = 0.0f, pitchAmt_ = 0.0f, upAmt_ = 0.0f, scaleAmt_ = 1.0f;
  float forwardAmt_ = 0.0f, sideAmt_ = 0.0f;
  engine::Vector3 posVelocity_;
  float lastShot_ = -16.0f;
  bool wasReloading_ = false;
  bool wasPulling_ = false;
  engine::Ref<WeaponBehavior> trackedWeapon_;
  // What the animators were last given by SendSettledParameters, and in which bindings: a
  // controller bound afresh starts from its own defaults and needs them all again.
  struct SettledParameters {
    int moveDir = 0, moveState = 0, proneTransition = 0, arms = 0;
    float swimBlend = 0.0f, forwardSpeed = 0.0f;
    bool shotgun = false;
    engine::Ref<engine::Animator> body, fpBody;
    std::uint64_t bodyBinding = 0, fpBodyBinding = 0;
    bool operator==(const SettledParameters&) const = default;
  };
  std::optional<SettledParameters> sent_;
  // The parameters sent every frame, kept per animator with their places in its controller.
  struct MoveParameters {
    engine::AnimatorParameter moveX{"MoveX"}, moveY{"MoveY"}, strafe{"StrafeAmt"};
  };
  MoveParameters bodyMove_, fpBodyMove_;
  bool wasThirdPerson_ = false;
  // Shown or hidden every frame; searched for again only when a tree changes.
  engine::TreeComponents<engine::Renderer> ownRenderers_;
  engine::TreeComponents<engine::Renderer> bodyRenderers_;
};
