#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class AnimatorController;
class AudioSource;
class Transform;
}  // namespace engine

class CamAndWeapAnims;
class CameraControl;
class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class PlayerWeapons;
class SmoothMouseLook;
class WeaponBehavior;

// The view side of aiming: the camera's field of view (normal, sprinting, aimed), when the sight
// is shown, the aimed look sensitivity, the sight sounds, and the weapon model's motion between
// its hip and aimed positions with kick-back, idle sway, lag, jump offsets and walking bob.
class Ironsights : public engine::Component {
 public:
  enum class zoomType { hold = 0, toggle = 1, both = 2 };

  // The aimed field of view in first person; the HUD's zoom slider writes it.
  static float CameraFov;

  float defaultFov = 75.0f;
  float sprintFov = 85.0f;
  float nextFov = 75.0f;
  float newFov = 75.0f;
  float FovSmoothSpeed = 0.15f;
  float dampFOV = 0.0f;
  zoomType zoomMode = zoomType::both;
  float zoomSensitivity = 0.5f;
  std::shared_ptr<engine::AudioClip> sightsUpSnd;
  std::shared_ptr<engine::AudioClip> sightsDownSnd;
  bool zoomSfxState = true;
  bool reloading = false;
  float waitHideAim = 0.0f;
  float yDampSpeed = 0.18f;
  float zDampSpeed = 0.1f;
  float zPosRecNext = 0.0f;
  float zPosRec = 0.0f;
  float recZDamp = 0.0f;
  engine::Ref<engine::AudioSource> aSource;

  // Weapon model motion: the current weapon's object is placed at newPos under the pivot.
  engine::Vector3 nextPos, newPos;
  engine::Vector3 posVelocity;
  float horizontalGunOffset = 0.2f;  // the hip's sideways position
  float strafeSideAmt = 0.0f;
  // Offsets of the weapon's height: the gun sway's lag (side, raise, written by the gun sway),
  // the jump, the landing dip (gunDown, written by the camera control) and the weapon switch.
  float side = 0.0f, raise = 0.0f;
  bool dzAiming = false;
  float jumpAmt = 0.0f;
  float gunDown = 0.0f;
  float switchMove = 0.0f;

  // How much of the rig's animated bob reaches the camera and the weapon; each eases toward the
  // current stance's values.
  engine::Vector3 camPositionBobAmt, camAngleBobAmt;
  engine::Vector3 weapPositionBobAmt, weapAngleBobAmt;
  engine::Vector3 walkCamPositionBob{1, 1, 1}, walkCamAngleBob{1, 1, 1};
  engine::Vector3 sprintCamPositionBob{1.5f, 1.5f, 1.5f}, sprintCamAngleBob{1.5f, 1.5f, 1.5f};
  engine::Vector3 crouchCamPositionBob{0.7f, 0.7f, 0.7f}, crouchCamAngleBob{0.7f, 0.7f, 0.7f};
  engine::Vector3 proneCamPositionBob{0.5f, 0.5f, 0.5f}, proneCamAngleBob{0.5f, 0.5f, 0.5f};
  engine::Vector3 zoomCamPositionBob{0.2f, 0.2f, 0.2f}, zoomCamAngleBob{0.2f, 0.2f, 0.2f};
  // Speeds of the bob animation per stance, and the eased move input that scales them.
  float walkBobSpeed = 1.0f, sprintBobSpeed = 1.4f, crouchBobSpeed = 0.7f, proneBobSpeed = 0.5f,
        zoomBobSpeed = 0.8f;
  // Under water the bob slows to this share of the stance's speed.
  float swimBobSpeed = 0.5f;
  float moveInputAmt = 0.0f;

  // The camera's roll: its return speed, the strafe roll and the roll with the weapon's lag.
  float rollReturnSpeed = 4.0f, swimRollReturnSpeed = 2.0f;
  float walkStrafeRoll = 1.5f, sprintStrafeRoll = 2.5f;
  float lookRoll = 0.5f, swimLookRoll = 0.25f;

  engine::Ref<SmoothMouseLook> MouseLookComponent;
  engine::Ref<FPSPlayer> FPSPlayerComponent;
  engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
  engine::Ref<InputControl> InputComponent;
  engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
  // The rack hands these over during a switch: the model to move as soon as the switch starts, the
  // weapon whose values drive it once the new one is drawn.
  engine::Ref<engine::Transform> gun;
  engine::Ref<WeaponBehavior> WeaponBehaviorComponent;
  engine::Ref<engine::Animator> CamAndWeapAnimator;
  engine::Ref<CamAndWeapAnims> CamAndWeapAnimsComponent;
  engine::Ref<CameraControl> CameraControlComponent;

  static void Describe(engine::Fields& f);

  void PlayIdleAnim();
  void PlayWalkingAnim();
  void PlaySprintingAnim();

  void Start() override;
  void Update() override;

 private:
  void KickBack(const WeaponBehavior& weapon, bool aimed);
  void MoveFov();
  void StanceFov();
  void UpdateSight(bool aimed);
  bool SightReady(const WeaponBehavior& weapon) const;
  void ShowSight(const WeaponBehavior& weapon);
  float AimedFov(const WeaponBehavior& weapon) const;
  void HideSight(const WeaponBehavior* weapon, bool aimed);
  void PlayAnim(bool idle, bool walking, bool sprinting);
  void PlaySight(const std::shared_ptr<engine::AudioClip>& clip);
  void JumpOffset(bool aimed);
  void Bob(bool aimed);
  void PlaceWeapon(const WeaponBehavior& weapon, bool aimed);
  engine::Vector3 IdleSway(const WeaponBehavior& weapon, bool aimed) const;

  bool aimPose_ = false;  // the weapon's target is its aimed position
  // The stance last given to the animator, and in which binding: the same stance is sent again
  // only to a new animator or a controller bound afresh, which starts from its own defaults.
  struct SentStance {
    bool idle = false, walking = false, sprinting = false;
    engine::Ref<engine::Animator> animator;
    std::uint64_t binding = 0;
    bool operator==(const SentStance&) const = default;
  };
  std::optional<SentStance> sentStance_;
};

ENGINE_ENUM_NAMES(Ironsights::zoomType, {{Ironsights::zoomType::hold, "hold"},
                                         {Ironsights::zoomType::toggle, "toggle"},
                                         {Ironsights::zoomType::both, "both"}})
