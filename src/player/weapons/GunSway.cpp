/*
 * While time runs, turns the weapon root to the camera rig's angles and gives the sights a
 * sideways and vertical offset, so that the weapon trails behind turns. Update picks the sway
 * limits, reads the rig into targetRotation and compares it with targetRotation2, the smoothed
 * copy left by the frame before. Only then is that copy moved on, so the comparison has to stay
 * ahead of the damping.
 */
#include "player/weapons/GunSway.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/CameraControl.h"
#include "player/camera/Ironsights.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/WeaponBehavior.h"

ENGINE_COMPONENT(GunSway)

using engine::Mathf;
using engine::Ref;
using engine::Time;

namespace {
// Seconds over which the roll kick builds up during shooting and settles back to zero afterwards.
constexpr float kRollKickSmoothTime = 0.075f;
}  // namespace

void GunSway::Describe(engine::Fields& f) {
  f("swayAmount", &GunSway::swayAmount);
  f("dampSpeed", &GunSway::dampSpeed);
}

void GunSway::Start() {
  myTransform = Ref<engine::Transform>(transform());
  if (auto camera = engine::Camera::main()) {
    CameraControlComponent = camera->GetComponent<CameraControl>();
    if (auto rig = camera->transform().parent())
      cameraObj = Ref<engine::SceneObject>(rig->gameObject());
  }
  // The player object known to the camera comes first, and the FPSPlayer instance is the fallback.
  // With neither, the player references stay empty and Update returns at its first check.
  if (CameraControlComponent) playerObj = CameraControlComponent->playerObj;
  if (!playerObj && FPSPlayer::Instance)
    playerObj = Ref<engine::SceneObject>(FPSPlayer::Instance->gameObject());
  if (!playerObj) return;
  FPSWalkerComponent = playerObj->GetComponent<FPSRigidBodyWalker>();
  IronsightsComponent = playerObj->GetComponent<Ironsights>();
  FPSPlayerComponent = playerObj->GetComponent<FPSPlayer>();
  InputComponent = playerObj->GetComponent<InputControl>();
}

void GunSway::Update() {
  if (!FPSPlayerComponent || !cameraObj) return;
  // Read again each frame because the rack stores a new component here whenever it draws another
  // weapon.
  WeaponBehaviorComponent = FPSPlayerComponent->WeaponBehaviorComponent;
  swayVal = FPSPlayerComponent->zoomed ? swayAmount * 0.5f : swayAmount;
  const float dt = Time::deltaTime();
  // SwayOffsets divides by dt, so a paused or zero-length frame must stop here; the weapon keeps
  // its last rotation.
  if (Time::timeScale() <= 0.0f || dt <= 0.0f) return;
  ChooseStrength();
  FollowRig(dt);
  SwayOffsets(dt);
  if (IronsightsComponent) {
    IronsightsComponent->side = Mathf::Clamp(localSide, -swingAmt, swingAmt);
    IronsightsComponent->raise = Mathf::Clamp(localRaise, -swingAmt, swingAmt);
  }
  targetRotation2.x = Mathf::SmoothDampAngle(targetRotation2.x, targetRotation.x, dampVelocity1,
                                             dampSpeed, Mathf::Infinity, dt);
  targetRotation2.y = Mathf::SmoothDampAngle(targetRotation2.y, targetRotation.y, dampVelocity2,
                                             dampSpeed, Mathf::Infinity, dt);
  const bool shooting = WeaponBehaviorComponent && WeaponBehaviorComponent->shooting;
  // The target drops to 0 once shooting stops, so zDamp eases out instead of snapping back.
  const float kick = shooting ? WeaponBehaviorComponent->randZkick : 0.0f;
  zDamp = Mathf::SmoothDampAngle(zDamp, kick, zDampVel, kRollKickSmoothTime, Mathf::Infinity, dt);
  const float lean = FPSWalkerComponent ? FPSWalkerComponent->leanPos : 0.0f;
  tempEulerAngles = {targetRotation.x, targetRotation.y, zDamp + targetRotation.z - 10.0f * lean};
  // The root hangs below the camera only to follow its position: the angles are the rig's own
  // world angles, so they apply in world space.
  transform().SetRotation(engine::Quaternion::Euler(tempEulerAngles));
}

void GunSway::ChooseStrength() {
  const bool running = FPSWalkerComponent && FPSWalkerComponent->sprintActive;
  const bool gun = WeaponBehaviorComponent && WeaponBehaviorComponent->meleeSwingDelay == 0.0f;
  const bool reloading = IronsightsComponent && IronsightsComponent->reloading;
  const float unzoomed =
      WeaponBehaviorComponent ? WeaponBehaviorComponent->swayAmountUnzoomed : 1.0f;
  const float zoomed = WeaponBehaviorComponent ? WeaponBehaviorComponent->swayAmountZoomed : 1.0f;
  if (running) {
    swingAmt = 0.02f * swayVal * unzoomed;
    swingSpeed = 0.000025f * swayVal * unzoomed;
  } else if (FPSPlayerComponent->zoomed && gun && !reloading) {
    // swayVal is already halved while zoomed: with swayAmount and both weapon factors at 1, the
    // limit here is 0.0125, against 0.035 in the last branch.
    swingAmt = 0.025f * swayVal * zoomed;
    swingSpeed = 0.0001f * swayVal * zoomed;
  } else {
    swingAmt = 0.035f * swayVal * unzoomed;
    swingSpeed = 0.00015f * swayVal * unzoomed;
  }
}

void GunSway::FollowRig(float dt) {
  const engine::Transform& rig = cameraObj->transform();
  zAxis1 = CameraControlComponent ? CameraControlComponent->transform().localEulerAngles().z : 0.0f;
  // Each reading of angles converts the whole rotation: once per space, and only when it turned.
  const engine::Vector3 local = rigLocalAngles_.Of(rig.localRotation());
  const engine::Vector3 world = rigWorldAngles_.Of(rig.rotation());
  zAxis2 = local.z;
  targetRotation.x = world.x;
  targetRotation.y = FPSPlayerComponent->removePrefabRoot ? world.y : local.y;
  targetRotation.z = Mathf::MoveTowardsAngle(zAxis1, zAxis2, 0.0625f * dt);
}

// Right after a view switch the rig jumps, which is no turn the weapon should lag behind.
void GunSway::SwayOffsets(float dt) {
  const auto& look = SmoothMouseLook::Instance;
  // Returning here leaves localSide and localRaise as they were, and Update still passes them on
  // to the sights.
  if (look && Time::time() - look->playerMovedTime <= 0.2f * Time::timeScale()) return;
  if (dzAiming) {
    localSide = InputComponent ? -0.002f * InputComponent->lookX : 0.0f;
    localRaise = InputComponent ? -0.002f * InputComponent->lookY : 0.0f;
    return;
  }
  // Dividing by dt turns the angle gained since the last frame into a rate, so the sway depends
  // far less on frame rate. With swingSpeed 0.00015, 2 degrees in 0.02 seconds give 0.015, while
  // 10 degrees give 0.075, which Update clamps to a swingAmt of 0.035.
  localRaise = swingSpeed / dt * Mathf::DeltaAngle(targetRotation2.x, targetRotation.x);
  localSide = -(swingSpeed / dt * Mathf::DeltaAngle(targetRotation2.y, targetRotation.y));
}
