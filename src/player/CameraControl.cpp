/*
 * Places the camera each frame, either at the player's head or on an orbit behind it. Start
 * gathers the components; LateUpdate handles a pending switch request, smooths the head height and
 * runs FirstPerson or ThirdPerson. thirdPersonActive is the mode wanted and tpState the mode the
 * rig is set up for, so a mismatch runs EnterThirdPerson or LeaveThirdPerson once. The angles in
 * horizontal and vertical carry the view direction across the change.
 */
#include "player/CameraControl.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/CamAndWeapAnims.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"
#include "player/Ironsights.h"
#include "player/PlayerWeapons.h"
#include "player/SmoothMouseLook.h"
#include "profile/GameInfoProxy.h"

ENGINE_COMPONENT(CameraControl)

using engine::Mathf;
using engine::Quaternion;
using engine::Ref;
using engine::Time;
using engine::Vector2;
using engine::Vector3;

void CameraControl::Describe(engine::Fields& f) {
  f("playerObj", &CameraControl::playerObj);
  f("allowThirdPerson", &CameraControl::allowThirdPerson);
  f("allowFirstPerson", &CameraControl::allowFirstPerson);
  f("returnSpeedAmt", &CameraControl::returnSpeedAmt);
  f("minZoom", &CameraControl::minZoom);
  f("maxZoom", &CameraControl::maxZoom);
  f("verticalMin", &CameraControl::verticalMin);
  f("verticalMax", &CameraControl::verticalMax);
  f("sphereSizeTpCol", &CameraControl::sphereSizeTpCol);
  f("rayTestPadding", &CameraControl::rayTestPadding);
  f("fpZoomHeadHeight", &CameraControl::fpZoomHeadHeight);
  f("tpModeSwitchZoomDist", &CameraControl::tpModeSwitchZoomDist);
  f("offset", &CameraControl::offset);
  f("clipMask", &CameraControl::clipMask);
}

float CameraControl::ClampAngle(float angle, float min, float max) {
  return SmoothMouseLook::ClampAngle(angle, min, max);
}

void CameraControl::Start() {
  if (!playerObj && FPSPlayer::Instance)
    playerObj = Ref<engine::SceneObject>(FPSPlayer::Instance->gameObject());
  myTransform = Ref<engine::Transform>(transform());
  mainCameraTransform = myTransform;
  if (playerObj) {
    playerObjTransform = Ref<engine::Transform>(playerObj->transform());
    FPSPlayerComponent = playerObj->GetComponent<FPSPlayer>();
    FPSWalkerComponent = playerObj->GetComponent<FPSRigidBodyWalker>();
    IronsightsComponent = playerObj->GetComponent<Ironsights>();
  }
  if (FPSPlayerComponent) {
    PlayerWeaponsComponent = FPSPlayerComponent->PlayerWeaponsComponent;
    if (PlayerWeaponsComponent)
      weaponObj = Ref<engine::SceneObject>(PlayerWeaponsComponent->gameObject());
  }
  // Mouse look and the animated offsets sit on the parent; a camera without one runs without both,
  // which is why their uses test for null.
  if (auto parent = transform().parent()) {
    MouseLookComponent = parent->GetComponent<SmoothMouseLook>();
    CamAndWeapAnimsComponent = parent->GetComponent<CamAndWeapAnims>();
  }
  offsetAmt = offset;
  currentDistance = zoomDistance = 0.0f;
  // The battle royale starts on the plane, seen from behind.
  if (QM01::GameInfoProxy::Instance().GameMode == GameMode::BattleGrounds) SwitchTps();
}

// From first person the switch happens at once and the request is marked as handled. From third
// person tpPressState stays false, which leaves the request for HandleSwitchRequest in a coming
// LateUpdate.
void CameraControl::SwitchTps() {
  tpPressTime = Time::time();
  tpPressState = false;
  if (!thirdPersonActive) {
    thirdPersonActive = true;
    tpPressState = true;
  }
}

// Returns a correction to add to the zoom distance, not a distance: 0 when the way is clear,
// usually negative when something is hit. With a zoom of 5, a hit at 3 and a padding of 0.2 it
// gives -1.8, which puts the camera at 3.2.
float CameraControl::AdjustLineOfSight(Vector3 target, Vector3 dir) const {
  engine::RaycastHit hit;
  if (!engine::Physics::SphereCast(target, sphereSizeTpCol, dir, hit, zoomDistance, clipMask))
    return 0.0f;
  const engine::SceneObject& obj = hit.collider->gameObject();
  if (obj.CompareTag("Usable") || obj.CompareTag("NoHitMark")) return 0.0f;
  return hit.distance - zoomDistance + rayTestPadding;
}

void CameraControl::LateUpdate() {
  // Paused frames are skipped, since ThirdPerson divides by timeScale.
  if (Time::timeScale() <= 0.0f || Time::deltaTime() <= 0.0f || Time::smoothDeltaTime() <= 0.0f ||
      Time::time() <= 0.0f || !playerObjTransform)
    return;
  if (allowThirdPerson) HandleSwitchRequest();
  const Vector3 target = playerObjTransform->position();
  // Smoothed ahead of both modes, so a sudden change in midPos does not jerk the view in either.
  if (FPSWalkerComponent)
    dampOrg = Mathf::SmoothDamp(dampOrg, FPSWalkerComponent->midPos, dampVelocity, 0.1f);
  if (thirdPersonActive)
    ThirdPerson(target);
  else
    FirstPerson(target);
}

void CameraControl::HandleSwitchRequest() {
  // A request lapses after the length of 30 current frames, which is half a second at 60 frames
  // per second.
  if (tpPressState || Time::time() - tpPressTime >= 30.0f * Time::deltaTime()) return;
  if (!thirdPersonActive)
    thirdPersonActive = true;
  else if (allowFirstPerson)
    tpSwitching = true;
  tpPressState = true;
}

void CameraControl::PlaceRig(Vector3 position) {
  // The parent goes first because moving it carries the camera along; the camera's own position is
  // then set on top.
  if (auto parent = transform().parent()) parent->SetPosition(position);
  transform().SetPosition(position);
}

void CameraControl::FirstPerson(Vector3 target) {
  const Vector3 bob = CamAndWeapAnimsComponent ? CamAndWeapAnimsComponent->camPosAnim : Vector3();
  const Vector3 bobAmt = IronsightsComponent ? IronsightsComponent->camPositionBobAmt : Vector3();
  const Vector3 right = playerObjTransform->right();
  const Vector3 position =
      target + right * (bob.x * bobAmt.x) + Vector3::up() * (dampOrg + bob.y * bobAmt.y);
  if (tpState) LeaveThirdPerson();
  PlaceRig(position);
  if (MouseLookComponent) MouseLookComponent->thirdPerson = false;

  // Roll and bob settle back, then this frame's animated angles are added.
  const float returnSpeed = Time::timeSinceLevelLoad() < 1.0f ? 32.0f : returnSpeedAmt;
  // Scales the per-frame angles by frame time: 1 at 75 frames per second, 3 at 25.
  const float deltaAmt = 75.0f * Time::deltaTime();
  const Vector3 angleAnim =
      CamAndWeapAnimsComponent ? CamAndWeapAnimsComponent->camAngleAnim : Vector3();
  const Vector3 angleAmt = IronsightsComponent ? IronsightsComponent->camAngleBobAmt : Vector3();
  transform().SetLocalRotation(Quaternion::Slerp(
      transform().localRotation(), Quaternion::identity(), Time::deltaTime() * returnSpeed));
  transform().SetLocalRotation(
      transform().localRotation() *
      Quaternion::Euler(
          Vector3{-angleAnim.y * angleAmt.y * deltaAmt + deltaAmt * CameraAnglesAnim.x,
                  -angleAnim.x * angleAmt.x * deltaAmt + deltaAmt * CameraAnglesAnim.y,
                  -angleAnim.z * angleAmt.z * deltaAmt + deltaAmt * CameraAnglesAnim.z}));
}

// Hands the orbit's direction to the parent, the camera and the mouse look, so first person opens
// facing the way third person looked. Clearing tpState first makes this run once per change.
void CameraControl::LeaveThirdPerson() {
  tpState = false;
  auto parent = transform().parent();
  // The pitch is negated because vertical counts upwards, while a positive x angle tilts the view
  // down.
  const Quaternion orbit = Quaternion::Euler(Vector3{-vertical, horizontal, 0.0f});
  if (MouseLookComponent) MouseLookComponent->SetEnabled(false);
  if (parent) parent->SetRotation(orbit);
  transform().SetRotation(orbit);
  if (!MouseLookComponent) return;
  MouseLookComponent->SetEnabled(true);
  MouseLookComponent->playerMovedTime = Time::time();
  // The mouse look takes over the orbit's angles, and its stored rotations go back to neutral to
  // match the new starting direction.
  MouseLookComponent->rotationX = horizontal;
  MouseLookComponent->rotationY = vertical;
  MouseLookComponent->horizontalDelta = 0.0f;
  MouseLookComponent->recoilX = 0.0f;
  MouseLookComponent->xQuaternion = Quaternion::identity();
  MouseLookComponent->yQuaternion = Quaternion::identity();
  MouseLookComponent->originalRotation = Quaternion::identity();
}

void CameraControl::EnterThirdPerson() {
  if (MouseLookComponent) MouseLookComponent->playerMovedTime = Time::time();
  if (auto parent = transform().parent()) {
    const Vector3 angles = parent->eulerAngles();
    horizontal = angles.y;
    // DeltaAngle folds the 0 to 360 pitch around zero: an x angle of 350 becomes -10, so vertical
    // is 10, looking up.
    vertical = -Mathf::DeltaAngle(0.0f, angles.x);
  }
  // Starts the smoothed rotation at the present view, so the Slerp in ThirdPerson has no old orbit
  // to swing away from.
  camRotation = Quaternion::Euler(Vector3{-vertical, horizontal, 0.0f});
  currentDistance = 0.0f;
  zoomDistance = 0.65f * maxZoom;
  const bool sprinting = FPSWalkerComponent && FPSWalkerComponent->sprintActive;
  // Starts close in and lets ThirdPerson pull back to zoomDistance. With a switch distance of 1 it
  // begins at 0.8, or at 0.65 when sprinting.
  smoothedDistance = tpModeSwitchZoomDist + (sprinting ? -0.35f : -0.2f);
  tpState = true;
}

void CameraControl::ThirdPerson(Vector3 target) {
  if (!tpState) EnterThirdPerson();
  // The camera's new rotation is set at the end of this method, so the weapon takes the one last
  // set before this frame's update.
  if (weaponObj) weaponObj->transform().SetRotation(transform().rotation());
  if (MouseLookComponent) {
    MouseLookComponent->thirdPerson = true;
    horizontal = ClampAngle(MouseLookComponent->rotationX, -360.0f, 360.0f);
    vertical = ClampAngle(MouseLookComponent->rotationY + MouseLookComponent->recoilY, verticalMin,
                          verticalMax);
  }
  smoothedDistance = Mathf::MoveTowards(smoothedDistance, zoomDistance, 9.0f * Time::deltaTime());
  const Vector3 pivot = target + Vector3::up() * (dampOrg + 1.25f * offset.y);
  // Dividing by timeScale cancels slow motion, so the orbit follows the mouse at its usual pace.
  // At 60 frames per second the step is about 0.35 of the remaining turn.
  camRotation =
      Quaternion::Slerp(camRotation, Quaternion::Euler(Vector3{-vertical, horizontal, 0.0f}),
                        Time::smoothDeltaTime() * 0.35f * 60.0f / Time::timeScale());
  // Dividing by the distance keeps the sideways shift nearly constant: an offset of 0.5 at
  // distance 2 gives a slope of 0.25, close to 0.5 units aside. At distance 0 the shift is dropped
  // to avoid dividing by zero.
  const float spread = smoothedDistance > 0.0f ? offsetAmt.x / smoothedDistance : 0.0f;
  direction = camRotation * (Vector3::back() + Vector3::right() * spread).normalized();

  if (!tpSwitching) {
    targetDistance = AdjustLineOfSight(pivot, direction);
    // Easing alone would leave the camera behind an obstacle for a while. The cap limits the lag
    // to 0.5: if the correction jumps from 0 to -2, currentDistance is at most -1.5 that same
    // frame.
    currentDistance =
        Mathf::Min(Mathf::SmoothDamp(currentDistance, targetDistance, distanceVelocity_, 0.15f),
                   targetDistance + 0.5f);
    offsetAmt = Vector2::MoveTowards(offsetAmt, offset, 6.0f * Time::deltaTime());
  } else {
    offsetAmt =
        Vector2::MoveTowards(offsetAmt, Vector2{0.0f, fpZoomHeadHeight}, 6.0f * Time::deltaTime());
    // The next frames draw smoothedDistance in towards this at 9 units per second; from 2.6 to
    // under 1.2, for a switch distance of 1, takes about 0.16 seconds.
    zoomDistance = tpModeSwitchZoomDist;
    currentDistance = Mathf::SmoothDamp(currentDistance, 0.0f, distanceVelocity_, 0.075f);
    if (smoothedDistance < tpModeSwitchZoomDist + 0.2f) {
      zoomDistance = smoothedDistance = currentDistance = targetDistance = 0.0f;
      // tpState stays true here, and that is what makes the next FirstPerson call run
      // LeaveThirdPerson.
      thirdPersonActive = false;
      tpSwitching = false;
    }
  }
  // smoothedDistance is the zoom and currentDistance the correction for obstacles, so their sum is
  // the real distance from the pivot.
  const Vector3 place =
      pivot + direction * (currentDistance + smoothedDistance) + Vector3::up() * offsetAmt.y;
  transform().SetPosition(place);
  transform().SetRotation(camRotation);
}
