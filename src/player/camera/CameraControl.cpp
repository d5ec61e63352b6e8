/*
 * Places the player's camera each late step, at the eyes or on an orbit round the body, and
 * carries the view from one to the other. LateUpdate settles which view applies, smooths the eye
 * height, then hands a target point to FirstPerson or ThirdPerson. thirdPersonActive is the view
 * wanted and tpState the one the rig was last set up for; where they differ, EnterThirdPerson or
 * LeaveThirdPerson carries the angles across once. tpSwitching marks an orbit that is closing in,
 * tpScopeState an aim that has borrowed the first-person view.
 */
#include "player/camera/CameraControl.h"

#include "engine/anim/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/body/PlayerCharacter.h"
#include "player/camera/CamAndWeapAnims.h"
#include "player/camera/Ironsights.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/GunSway.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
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
  f("landTime", &CameraControl::landTime);
  f("landAmt", &CameraControl::landAmt);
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
    InputComponent = playerObj->GetComponent<InputControl>();
    PlayerCharacterComponent = playerObj->GetComponentInChildren<PlayerCharacter>(true);
  }
  // PlayerWeaponsComponent is copied from FPSPlayer once, so it has to be set there before this
  // runs for weaponObj and the sway to be found.
  if (FPSPlayerComponent) {
    PlayerWeaponsComponent = FPSPlayerComponent->PlayerWeaponsComponent;
    if (PlayerWeaponsComponent)
      weaponObj = Ref<engine::SceneObject>(PlayerWeaponsComponent->gameObject());
  }
  if (weaponObj) GunSwayComponent = weaponObj->GetComponent<GunSway>();
  AnimatorComponent = GetComponent<engine::Animator>();
  if (auto parent = transform().parent()) {
    MouseLookComponent = parent->GetComponent<SmoothMouseLook>();
    CamAndWeapAnimsComponent = parent->GetComponent<CamAndWeapAnims>();
  }
  offsetAmt = offset;
  currentDistance = zoomDistance = 0.0f;
  // The battle royale starts on the plane, seen from behind.
  if (QM01::GameInfoProxy::Instance().GameMode == GameMode::BattleGrounds) SwitchTps();
}

void CameraControl::SwitchTps() {
  tpPressTime = Time::time();
  // False marks a request still waiting. It stays so only when the orbit is already active, and
  // HandleSwitchRequest then takes it up in LateUpdate; turning the orbit on needs no waiting and
  // is done here.
  tpPressState = false;
  // Seen through a scope the view is third person at heart: the request is its way back, so the
  // end of the aim stays in first person.
  if (tpScopeState) {
    tpScopeState = false;
    tpPressState = true;
    return;
  }
  if (!thirdPersonActive) {
    thirdPersonActive = true;
    tpPressState = true;
  }
}

// Returns how far to shift the camera from zoomDistance, with 0 for a clear view. With
// zoomDistance 4, a hit at 2.5 and padding 0.2 the result is -1.3, which puts the camera 2.7 from
// the pivot.
float CameraControl::AdjustLineOfSight(Vector3 target, Vector3 dir) const {
  engine::RaycastHit hit;
  if (!engine::Physics::SphereCast(target, sphereSizeTpCol, dir, hit, zoomDistance, clipMask))
    return 0.0f;
  const engine::SceneObject& obj = hit.collider->gameObject();
  if (obj.CompareTag("Usable") || obj.CompareTag("NoHitMark")) return 0.0f;
  return hit.distance - zoomDistance + rayTestPadding;
}

void CameraControl::LateUpdate() {
  // Paused or zero-length frames are skipped; ThirdPerson divides by the time scale.
  if (Time::timeScale() <= 0.0f || Time::deltaTime() <= 0.0f || Time::smoothDeltaTime() <= 0.0f ||
      Time::time() <= 0.0f || !playerObjTransform)
    return;
  // Requests come before the scope check, and both before the view is chosen, so a change takes
  // effect in this same frame.
  if (allowThirdPerson) HandleSwitchRequest();
  ScopedAim();
  // Once the camera's clip has all but finished, its angles are dropped so they stop turning the
  // view in SettleRoll.
  if (AnimatorComponent && AnimatorComponent->GetCurrentAnimatorStateInfo(0).normalizedTime > 0.99f)
    CameraAnglesAnim = Vector3::zero();
  Vector3 target = playerObjTransform->position();
  if (FPSWalkerComponent) {
    // Leaning moves the eyes only; the orbit stays centred on the body.
    if (!thirdPersonActive) target += playerObjTransform->right() * FPSWalkerComponent->leanPos;
    dampOrg = Mathf::SmoothDamp(dampOrg, FPSWalkerComponent->midPos, dampVelocity,
                                FPSWalkerComponent->camDampSpeed);
    StanceOffset();
  }
  if (thirdPersonActive)
    ThirdPerson(target);
  else
    FirstPerson(target);
  LandingDip();
}

// The orbit pivot shifts with the stance so a crouching, prone or swimming body stays framed.
void CameraControl::StanceOffset() {
  const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
  const bool aimed = FPSPlayerComponent && FPSPlayerComponent->zoomed;
  if (walker.crouched() && walker.moving)
    stancePos = 0.5f * offset.y;
  else if (walker.prone)
    stancePos = -0.7f * offset.y;
  else if (walker.swimming && aimed)
    stancePos = -0.3f * offset.y;
  else
    stancePos = 0.0f;
  // The shift moves at 4 units a second, so a change of 0.4 takes a tenth of a second.
  stancePosAmt = Mathf::MoveTowards(stancePosAmt, stancePos, 4.0f * Time::deltaTime());
}

void CameraControl::HandleSwitchRequest() {
  // A request lapses after 30 frames' worth of time, half a second at 60 frames a second. One that
  // is taken up while allowFirstPerson is off is used up without effect.
  if (tpPressState || Time::time() - tpPressTime >= 30.0f * Time::deltaTime()) return;
  if (!thirdPersonActive)
    thirdPersonActive = true;
  else if (allowFirstPerson)
    tpSwitching = true;
  tpPressState = true;
}

// A weapon that aims in first person leaves the orbit for the sight once it is drawn, and the
// orbit comes back when the aim ends.
void CameraControl::ScopedAim() {
  const bool aimed = FPSPlayerComponent && FPSPlayerComponent->zoomed;
  if (tpScopeState) {
    if (aimed) return;
    tpScopeState = false;
    thirdPersonActive = true;
    return;
  }
  if (!aimed || !thirdPersonActive || tpSwitching || !PlayerWeaponsComponent) return;
  // The weapon must have been out longer than its ready time, or the view would jump to the sight
  // in the middle of the draw.
  const WeaponBehavior* weapon = gun.get();
  if (!weapon || !weapon->fpZoomForTp ||
      Time::time() <= PlayerWeaponsComponent->switchTime + weapon->readyTimeAmt)
    return;
  thirdPersonActive = false;
  tpScopeState = true;
}

// The parent goes first because moving it carries the camera along; the camera's own write then
// puts both on the same point.
void CameraControl::PlaceRig(Vector3 position) {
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

  SettleRoll();
}

// The view's own rotation eases back to straight ahead, then gains this frame's animated angles,
// the lean, the strafe roll and a roll with the weapon's lag behind turns.
void CameraControl::SettleRoll() {
  const float dt = Time::deltaTime();
  const FPSRigidBodyWalker* walker = FPSWalkerComponent.get();
  const Ironsights* sights = IronsightsComponent.get();
  const bool sprinting = walker && walker->sprintActive;
  const bool swimming = walker && walker->swimming;
  // During the first second of a level the fast return clears any leftover rotation quickly.
  if (Time::timeSinceLevelLoad() < 1.0f)
    returnSpeedAmt = 32.0f;
  else if (sights)
    returnSpeedAmt = swimming ? sights->swimRollReturnSpeed : sights->rollReturnSpeed;
  float roll = 0.0f;
  if (walker && sights) {
    const float rollAmt = sprinting ? sights->sprintStrafeRoll : sights->walkStrafeRoll;
    const float lookRollAmt =
        sprinting ? 0.0f : (swimming ? sights->swimLookRoll : sights->lookRoll) * -100.0f;
    roll = -3.0f * walker->leanAmt - walker->inputX * rollAmt - sights->side * lookRollAmt;
  }
  // Each frame the easing removes the share dt * returnSpeedAmt of the rotation, and the same
  // share of the roll is added. The two balance at the roll itself: with a share of 0.1 and a roll
  // of 3, the view gains 0.3 and loses 0.3 once it stands at 3.
  roll *= dt * returnSpeedAmt;
  const float deltaAmt = 75.0f * dt;
  const Vector3 angleAnim =
      CamAndWeapAnimsComponent ? CamAndWeapAnimsComponent->camAngleAnim : Vector3();
  const Vector3 angleAmt = sights ? sights->camAngleBobAmt : Vector3();
  // One write, of what two in a row would leave: the eased rotation is kept normalized, as a
  // write would keep it.
  const Quaternion eased =
      Quaternion::Slerp(transform().localRotation(), Quaternion::identity(), dt * returnSpeedAmt)
          .normalized();
  // The clip's y drives pitch and its x drives yaw, while CameraAnglesAnim is applied axis for
  // axis.
  transform().SetLocalRotation(
      eased * Quaternion::Euler(Vector3{
                  -angleAnim.y * angleAmt.y * deltaAmt + deltaAmt * CameraAnglesAnim.x,
                  -angleAnim.x * angleAmt.x * deltaAmt + deltaAmt * CameraAnglesAnim.y,
                  -angleAnim.z * angleAmt.z * deltaAmt + deltaAmt * CameraAnglesAnim.z + roll}));
}

// A landing dips the weapon for landTime, a third as deep while aimed.
void CameraControl::LandingDip() {
  if (!FPSWalkerComponent) return;
  const float now = Time::time();
  const float sinceLanding = now - landStartTime;
  const bool airborne = FPSWalkerComponent->jumping || FPSWalkerComponent->fallingDistance >= 1.25f;
  // The landing state is cleared only when landTime has passed since the last touchdown, so a
  // quick hop cannot restart a dip that is still running.
  if (airborne && sinceLanding >= landTime) landState = false;
  if (!airborne && !landState) {
    landState = true;
    landStartTime = now;
    landValue = 0.0f;
  }
  const float elapsed = now - landStartTime;
  // The step is capped at a tenth of a second so that one long frame cannot throw the weapon far
  // down. With landAmt 1 and landTime 0.4 the dip reaches about -0.2 halfway, giving a gunDown of
  // -0.06, or -0.02 while aimed.
  const float step = landAmt * Mathf::Min(Time::deltaTime(), 0.1f);
  if (elapsed < landTime * 0.5f)
    landValue -= step;
  else if (elapsed < landTime)
    landValue += step;
  else
    landValue = 0.0f;
  const bool aimed = FPSPlayerComponent && FPSPlayerComponent->zoomed;
  gunDown = landValue * (aimed ? 0.1f : 0.3f);
  if (IronsightsComponent) IronsightsComponent->gunDown = gunDown;
}

void CameraControl::LeaveThirdPerson() {
  tpState = false;
  auto parent = transform().parent();
  // Vertical counts upward while the rig's pitch counts downward, hence the minus sign. Parent and
  // camera get the same rotation, so SettleRoll starts from no local turn.
  const Quaternion orbit = Quaternion::Euler(Vector3{-vertical, horizontal, 0.0f});
  if (MouseLookComponent) MouseLookComponent->SetEnabled(false);
  if (parent) parent->SetRotation(orbit);
  transform().SetRotation(orbit);
  if (!MouseLookComponent) return;
  MouseLookComponent->SetEnabled(true);
  MouseLookComponent->playerMovedTime = Time::time();
  // The look control takes over the orbit's angles, so the first-person view begins facing where
  // the orbit faced.
  MouseLookComponent->rotationX = horizontal;
  MouseLookComponent->rotationY = vertical;
  MouseLookComponent->horizontalDelta = 0.0f;
  MouseLookComponent->recoilX = 0.0f;
  MouseLookComponent->xQuaternion = Quaternion::identity();
  MouseLookComponent->yQuaternion = Quaternion::identity();
  MouseLookComponent->originalRotation = Quaternion::identity();
  if (GunSwayComponent) {
    GunSwayComponent->SetEnabled(true);
    GunSwayComponent->localSide = GunSwayComponent->localRaise = 0.0f;
  }
}

void CameraControl::EnterThirdPerson() {
  if (MouseLookComponent) MouseLookComponent->playerMovedTime = Time::time();
  if (auto parent = transform().parent()) {
    const Vector3 angles = parent->eulerAngles();
    horizontal = angles.y;
    // A parent pitch of 350 reads as -10 and gives a vertical of 10, the reverse of the sign used
    // when the orbit is built.
    vertical = -Mathf::DeltaAngle(0.0f, angles.x);
  }
  camRotation = Quaternion::Euler(Vector3{-vertical, horizontal, 0.0f});
  currentDistance = 0.0f;
  zoomDistance = 0.65f * maxZoom;
  const bool sprinting = FPSWalkerComponent && FPSWalkerComponent->sprintActive;
  // The orbit starts close to the body and ThirdPerson then draws it out to zoomDistance. A sprint
  // starts it 0.15 closer still.
  smoothedDistance = tpModeSwitchZoomDist + (sprinting ? -0.35f : -0.2f);
  // The sway is off during the orbit, where ThirdPerson sets the weapon object's rotation itself.
  if (GunSwayComponent) GunSwayComponent->SetEnabled(false);
  tpState = true;
}

void CameraControl::ThirdPerson(Vector3 target) {
  if (!tpState) EnterThirdPerson();
  // This is the camera's rotation before the new orbit is written at the end of the step.
  if (weaponObj) weaponObj->transform().SetRotation(transform().rotation());
  if (MouseLookComponent) {
    MouseLookComponent->thirdPerson = true;
    horizontal = ClampAngle(MouseLookComponent->rotationX, -360.0f, 360.0f);
    // Recoil is added to the shown pitch only, leaving rotationY alone, and the limits apply to
    // the sum.
    vertical = ClampAngle(MouseLookComponent->rotationY + MouseLookComponent->recoilY, verticalMin,
                          verticalMax);
  }
  smoothedDistance = Mathf::MoveTowards(smoothedDistance, zoomDistance, 9.0f * Time::deltaTime());
  const Vector3 pivot = target + Vector3::up() * (dampOrg + 1.25f * offset.y + stancePosAmt);
  // Dividing by the time scale keeps the turn at real speed: 0.35 of the way per frame at 60
  // frames a second, in slow motion as well.
  camRotation =
      Quaternion::Slerp(camRotation, Quaternion::Euler(Vector3{-vertical, horizontal, 0.0f}),
                        Time::smoothDeltaTime() * 0.35f * 60.0f / Time::timeScale());
  // Dividing by the distance keeps the sideways shift nearly constant as the orbit zooms. An
  // offset of 0.5 at distance 2 gives a spread of 0.25 and a shift of about 0.49; at distance zero
  // there is none.
  const float spread = smoothedDistance > 0.0f ? offsetAmt.x / smoothedDistance : 0.0f;
  direction = camRotation * (Vector3::back() + Vector3::right() * spread).normalized();

  if (tpSwitching)
    CloseOrbit();
  else
    FollowOrbit(pivot);
  // currentDistance is the correction for obstacles, zero or below in most cases, and
  // smoothedDistance the zoom; their sum is the real distance from the pivot.
  const Vector3 place =
      pivot + direction * (currentDistance + smoothedDistance) + Vector3::up() * offsetAmt.y;
  PlaceOrbitCamera(place);
}

void CameraControl::FollowOrbit(Vector3 pivot) {
  targetDistance = AdjustLineOfSight(pivot, direction);
  // Easing alone would leave the camera behind a wall for a while, so it may lag by at most 0.5.
  // If the target drops from 0 to -2 the camera goes to -1.5 or nearer at once, while the way back
  // out is eased.
  currentDistance =
      Mathf::Min(Mathf::SmoothDamp(currentDistance, targetDistance, distanceVelocity_, 0.15f),
                 targetDistance + 0.5f);
  offsetAmt = Vector2::MoveTowards(offsetAmt, offset, 6.0f * Time::deltaTime());
  // Aiming pulls the orbit in close once the weapon is ready; the old distance returns after.
  const bool aimed = FPSPlayerComponent && FPSPlayerComponent->zoomed;
  // The old distance is saved only on the first aimed frame, before minZoom overwrites it; saving
  // it on later frames would lose it.
  if (aimed && !aimZoom_) {
    previousZoomDist = zoomDistance;
    aimZoom_ = true;
  } else if (!aimed && aimZoom_) {
    zoomDistance = previousZoomDist;
    aimZoom_ = false;
  }
  const WeaponBehavior* weapon = gun.get();
  if (aimed && PlayerWeaponsComponent && weapon && weapon->meleeSwingDelay <= 0.0f &&
      Time::time() > PlayerWeaponsComponent->switchTime + weapon->readyTimeAmt)
    zoomDistance = minZoom;
}

void CameraControl::CloseOrbit() {
  // The sideways offset runs to zero and the height to the head's, so the orbit closes on the head
  // and not on the shoulder.
  offsetAmt =
      Vector2::MoveTowards(offsetAmt, Vector2{0.0f, fpZoomHeadHeight}, 6.0f * Time::deltaTime());
  zoomDistance = tpModeSwitchZoomDist;
  currentDistance = Mathf::SmoothDamp(currentDistance, 0.0f, distanceVelocity_, 0.075f);
  // Once the zoom is within 0.2 of the switching distance the orbit ends. tpState stays set, so
  // the next FirstPerson call still runs LeaveThirdPerson. Clearing the distances puts the camera
  // on the pivot for the rest of this frame.
  if (smoothedDistance < tpModeSwitchZoomDist + 0.2f) {
    zoomDistance = smoothedDistance = currentDistance = targetDistance = 0.0f;
    thirdPersonActive = false;
    tpSwitching = false;
    if (PlayerCharacterComponent) PlayerCharacterComponent->tpswitchTime = Time::time();
  }
}

// At rest the rig turns with the orbit so the camera stays behind the player; while the player
// looks, fires or throws, the camera eases after its place instead.
void CameraControl::PlaceOrbitCamera(Vector3 place) {
  const bool looking =
      InputComponent &&
      (InputComponent->lookX != 0.0f || InputComponent->lookY != 0.0f || InputComponent->fireHold);
  const bool throwing = PlayerWeaponsComponent && PlayerWeaponsComponent->offhandThrowActive;
  if (!looking && !throwing) {
    // The parent turns before the camera is placed, since its turn would otherwise swing the
    // camera off its place.
    if (auto parent = transform().parent()) parent->SetRotation(camRotation);
    transform().SetPosition(place);
  } else {
    // At 20 units a second the camera covers at most a third of a unit per frame at 60 frames a
    // second. The parent keeps its rotation meanwhile, and only the camera turns.
    transform().SetPosition(
        Vector3::MoveTowards(transform().position(), place, 20.0f * Time::deltaTime()));
  }
  transform().SetRotation(camRotation);
}
