#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

class CamAndWeapAnims;
class FPSPlayer;
class FPSRigidBodyWalker;
class PlayerWeapons;
class SmoothMouseLook;
class WeaponBehavior;

// The view side of aiming: the camera's field of view (normal, sprinting, aimed), when the sight
// is shown, the aimed look sensitivity, the sight sounds and the weapon's kick-back.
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
  // How much of the rig's animated bob reaches the camera (read by the camera control).
  engine::Vector3 camPositionBobAmt;
  engine::Vector3 camAngleBobAmt;

  engine::Ref<SmoothMouseLook> MouseLookComponent;
  engine::Ref<FPSPlayer> FPSPlayerComponent;
  engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
  engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
  engine::Ref<WeaponBehavior> WeaponBehaviorComponent;
  engine::Ref<engine::Animator> CamAndWeapAnimator;
  engine::Ref<CamAndWeapAnims> CamAndWeapAnimsComponent;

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
  bool SightReady(const WeaponBehavior& weapon) const;
  void ShowSight(const WeaponBehavior& weapon);
  void HideSight(const WeaponBehavior* weapon, bool aimed);
  void PlayAnim(bool idle, bool walking, bool sprinting);
  void PlaySight(const std::shared_ptr<engine::AudioClip>& clip);
};

ENGINE_ENUM_NAMES(Ironsights::zoomType, {{Ironsights::zoomType::hold, "hold"},
                                         {Ironsights::zoomType::toggle, "toggle"},
                                         {Ironsights::zoomType::both, "both"}})
