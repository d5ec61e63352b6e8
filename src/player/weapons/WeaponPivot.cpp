/*
 * Computes a yaw step x and a pitch step y for the weapon each running frame, limits them and
 * applies them about the pivot. Update settles the mode flags, measures how far the model is from
 * neutral, lets DeadzoneStep or OrdinaryStep choose the steps, then calls ClampToBox when there is
 * a weapon, and Turn last. The running sums sumX and sumY track the clamped turn, and once they
 * reach the box's edge the look input goes to the mouse look instead. The init flag makes the work
 * of entering or leaving dead-zone looking happen once per change.
 */
#include "player/weapons/WeaponPivot.h"

#include "engine/anim/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/CamAndWeapAnims.h"
#include "player/camera/CameraControl.h"
#include "player/camera/Ironsights.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/GunSway.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

ENGINE_COMPONENT(WeaponPivot)

using engine::Mathf;
using engine::Ref;
using engine::Time;
using engine::Vector3;

void WeaponPivot::Describe(engine::Fields& f) {
  f("pivot", &WeaponPivot::pivot);
  f("noDeadzoneAiming", &WeaponPivot::noDeadzoneAiming);
  f("deadzoneLooking", &WeaponPivot::deadzoneLooking);
  f("deadzoneZooming", &WeaponPivot::deadzoneZooming);
  f("swayLeadingMode", &WeaponPivot::swayLeadingMode);
  f("swayLeadingFollowCrosshair", &WeaponPivot::swayLeadingFollowCrosshair);
  f("jumpingAnims", &WeaponPivot::jumpingAnims);
  f("horizontalSpeed", &WeaponPivot::horizontalSpeed);
  f("verticalSpeed", &WeaponPivot::verticalSpeed);
  f("neutralSpeed", &WeaponPivot::neutralSpeed);
  f("swayAmount", &WeaponPivot::swayAmount);
  f("maxFreeAimFOV", &WeaponPivot::maxFreeAimFOV);
}

// Follows references outward: the parent's gun sway leads to the camera object, and the main
// camera's control leads to the player, with the shared instances as fallbacks. A link that is not
// found stays null, and the later code tests for that.
void WeaponPivot::Start() {
  myTransform = Ref<engine::Transform>(transform());
  if (auto parent = transform().parent()) GunSwayComponent = parent->GetComponent<GunSway>();
  if (GunSwayComponent && GunSwayComponent->cameraObj) {
    SmoothMouseLookComponent = GunSwayComponent->cameraObj->GetComponent<SmoothMouseLook>();
    CamAndWeapAnimsComponent = GunSwayComponent->cameraObj->GetComponent<CamAndWeapAnims>();
  }
  if (!SmoothMouseLookComponent) SmoothMouseLookComponent = SmoothMouseLook::Instance;
  if (auto camera = engine::Camera::main())
    if (auto control = camera->GetComponent<CameraControl>()) playerObj = control->playerObj;
  if (!playerObj && FPSPlayer::Instance)
    playerObj = Ref<engine::SceneObject>(FPSPlayer::Instance->gameObject());
  if (playerObj) {
    FPSPlayerComponent = playerObj->GetComponent<FPSPlayer>();
    FPSWalkerComponent = playerObj->GetComponent<FPSRigidBodyWalker>();
    InputComponent = playerObj->GetComponent<InputControl>();
    IronsightsComponent = playerObj->GetComponent<Ironsights>();
  }
  if (FPSPlayerComponent) PlayerWeaponsComponent = FPSPlayerComponent->PlayerWeaponsComponent;
  PivotAnimatorComponent = GetComponent<engine::Animator>();
  if (transform().childCount() > 0) childTransform = transform().GetChild(0);
  // Without a pivot of its own the weapon turns about its own position.
  if (!pivot) pivot = myTransform;
  // Saved because sway leading sets the gun sway's strength to 0, and the other modes need the
  // original back.
  if (GunSwayComponent) swayAmt = GunSwayComponent->swayAmount;
  if (deadzoneLooking && SmoothMouseLookComponent) SmoothMouseLookComponent->dzAiming = true;
  // Looking from the very start still needs its first frame to set the gun sway's flag.
  init = deadzoneLooking;
}

void WeaponPivot::PlayJumpAnim() {
  if (jumpingAnims && PivotAnimatorComponent) PivotAnimatorComponent->SetTrigger("WeaponJump");
}

void WeaponPivot::PlayLandAnim() {
  if (jumpingAnims && PivotAnimatorComponent) PivotAnimatorComponent->SetTrigger("WeaponLand");
}

void WeaponPivot::HorizontalLook() {
  if (!SmoothMouseLookComponent || !InputComponent) return;
  SmoothMouseLook& look = *SmoothMouseLookComponent;
  // The old angle is kept so that horizontalDelta can hold the signed turn made by this call
  // alone.
  const float before = look.rotationX;
  look.rotationX += InputComponent->lookX * look.sensitivityAmt * Time::timeScale();
  look.horizontalDelta = Mathf::DeltaAngle(before, look.rotationX);
}

void WeaponPivot::VerticalLook() {
  if (!SmoothMouseLookComponent || !InputComponent) return;
  SmoothMouseLookComponent->rotationY +=
      InputComponent->lookY * SmoothMouseLookComponent->sensitivityAmt * Time::timeScale();
}

// The crosshair colour belongs to the player, which has none yet; only the flags change here.
void WeaponPivot::ToggleDeadzoneZooming() {
  // wasDeadzoneZooming changes together with the switch. Clearing it here keeps
  // ToggleDeadzoneLooking from bringing back a zooming mode that was just turned off.
  if (deadzoneZooming) {
    deadzoneZooming = wasDeadzoneZooming = false;
    return;
  }
  deadzoneZooming = wasDeadzoneZooming = true;
  deadzoneLooking = false;
}

bool WeaponPivot::Aiming() const { return FPSPlayerComponent && FPSPlayerComponent->zoomed; }

bool WeaponPivot::ThirdPerson() const {
  return SmoothMouseLookComponent && SmoothMouseLookComponent->thirdPerson;
}

void WeaponPivot::Update() {
  // Read again every frame, before the time check, so a weapon switch is picked up even while time
  // stands still.
  if (PlayerWeaponsComponent)
    WeaponBehaviorComponent = PlayerWeaponsComponent->CurrentWeaponBehaviorComponent;
  // smoothDeltaTime also serves as the smoothing time in OrdinaryStep, so a frame without elapsed
  // time must not reach the steps.
  if (Time::timeScale() <= 0.0f || Time::smoothDeltaTime() <= 0.0f || Time::deltaTime() <= 0.0f)
    return;
  UpdateDeadzoneFlags();
  // The turn that would bring the weapon back to neutral. A local yaw of 350 reads as -10 through
  // DeltaAngle, so the correction is +10 rather than a long way round.
  rotateAmtNeutral.y = -Mathf::DeltaAngle(0.0f, transform().localEulerAngles().y);
  const float childPitch =
      childTransform ? Mathf::DeltaAngle(0.0f, childTransform->localEulerAngles().x) : 0.0f;
  rotateAmtNeutral.x = -childPitch;
  // Despite its name this holds the child's pitch; OrdinaryStep hands it to the view when looking
  // ends.
  cameraParentYaw = childPitch;
  const bool armed = WeaponBehaviorComponent && !WeaponBehaviorComponent->unarmed;
  if (deadzoneLooking && armed && !ThirdPerson())
    DeadzoneStep();
  else
    OrdinaryStep();
  // Has to run before Turn, because it shortens x and y in place.
  if (WeaponBehaviorComponent) ClampToBox(*WeaponBehaviorComponent);
  Turn();
}

void WeaponPivot::UpdateDeadzoneFlags() {
  if (noDeadzoneAiming || ThirdPerson()) {
    deadzoneLooking = false;
    return;
  }
  if (!Aiming() && InputComponent && InputComponent->deadzonePress) {
    // Clearing the press makes one press toggle once instead of on every following frame.
    InputComponent->deadzonePress = false;
    ToggleDeadzoneLooking();
  }
  // Sprinting, lying prone and climbing never happen here, so only the aim suspends looking.
  if (deadzoneZooming) {
    // While zooming is on, the aim alone decides whether looking is active, so the suspend and
    // resume logic below is skipped.
    DeadzoneZoomingFlags();
    return;
  }
  SetAimingFlags(false);
  // Aiming suspends looking and dzAimState remembers to resume it: looking on, aim starts, looking
  // off, aim ends, looking on again. If dzZoomState shows that zooming ran in the meantime, that
  // flag is used up and looking stays off.
  if (Aiming() && deadzoneLooking) {
    deadzoneLooking = false;
    dzAimState = true;
  } else if (!Aiming() && dzAimState) {
    dzAimState = false;
    if (dzZoomState)
      dzZoomState = false;
    else
      deadzoneLooking = true;
  }
}

// Turning looking off brings back the zooming it replaced.
void WeaponPivot::ToggleDeadzoneLooking() {
  if (!deadzoneLooking) {
    deadzoneLooking = true;
    // wasDeadzoneZooming keeps its value, which is how turning looking off later knows to restore
    // zooming.
    deadzoneZooming = false;
    return;
  }
  deadzoneLooking = false;
  if (wasDeadzoneZooming) deadzoneZooming = true;
}

// Looking follows the aim, and only a wide sight may look freely; a block is no sight.
void WeaponPivot::DeadzoneZoomingFlags() {
  const WeaponBehavior* weapon = WeaponBehaviorComponent.get();
  // The comparison is strict: at the default limit of 15, a sight with a zoomFOV of 40 looks
  // freely while aimed, and one with exactly 15 does not.
  deadzoneLooking = Aiming() && weapon && !weapon->zoomIsBlock && weapon->zoomFOV > maxFreeAimFOV;
  SetAimingFlags(deadzoneLooking);
  dzZoomState = wasDeadzoneZooming = true;
}

// Keeps the flags on the sights and the player equal. The flags of the same name on the mouse look
// and the gun sway are set separately, when the mode changes.
void WeaponPivot::SetAimingFlags(bool dzAiming) {
  if (IronsightsComponent) IronsightsComponent->dzAiming = dzAiming;
  if (FPSPlayerComponent) FPSPlayerComponent->dzAiming = dzAiming;
}

void WeaponPivot::DeadzoneStep() {
  // True here means that looking has just begun and its flags are still to be set; OrdinaryStep
  // sets it again on the way out.
  if (init) {
    if (SmoothMouseLookComponent) SmoothMouseLookComponent->dzAiming = true;
    if (GunSwayComponent) {
      GunSwayComponent->dzAiming = true;
      GunSwayComponent->swayAmount = swayAmt;
    }
    init = false;
  }
  const float lookX = InputComponent ? InputComponent->lookX : 0.0f;
  const float lookY = InputComponent ? InputComponent->lookY : 0.0f;
  // The input becomes the step directly, unsmoothed. Pitch is negated because negative y counts
  // towards the box's upper edge: a lookY of 2 at speed 1 gives -2.
  x = lookX * horizontalSpeed;
  y = -lookY * verticalSpeed;
}

void WeaponPivot::OrdinaryStep() {
  // False means that dead-zone looking was the last mode, or that this is the first ordinary frame
  // after Start.
  if (!init) {
    // Looking ends: the weapon's offset from the view becomes the view's own.
    if (Aiming() && SmoothMouseLookComponent) {
      // Signs differ because rotationY rises with lookY while the weapon's pitch falls with it: a
      // child pitch of 5 lowers rotationY by 5.
      SmoothMouseLookComponent->rotationY -= cameraParentYaw;
      SmoothMouseLookComponent->rotationX += transform().localEulerAngles().y;
    }
    if (SmoothMouseLookComponent) SmoothMouseLookComponent->dzAiming = false;
    if (GunSwayComponent) GunSwayComponent->dzAiming = false;
    init = true;
  }
  // Turning about a distant pivot also shifts positions, so both transforms creep back to their
  // origin at 0.005 units per second.
  const float step = 0.005f * Time::smoothDeltaTime();
  transform().SetLocalPosition(
      Vector3::MoveTowards(transform().localPosition(), Vector3::zero(), step));
  if (childTransform)
    childTransform->SetLocalPosition(
        Vector3::MoveTowards(childTransform->localPosition(), Vector3::zero(), step));
  const bool sprinting = FPSWalkerComponent && FPSWalkerComponent->sprintActive;
  const bool leading = swayLeadingMode && !Aiming() && !sprinting;
  if (FPSPlayerComponent)
    FPSPlayerComponent->raycastCrosshair =
        swayLeadingMode && swayLeadingFollowCrosshair && !ThirdPerson();
  const float smooth = Time::smoothDeltaTime();
  if (!leading) {
    if (GunSwayComponent) GunSwayComponent->swayAmount = swayAmt;
    // The target is a share of the remaining offset: 10 degrees off at the default neutralSpeed of
    // 0.2 aims for a step of 2, which shrinks as the weapon nears neutral.
    float t = rotateAmtNeutral.y * neutralSpeed;
    if (!swayLeadingMode && !Aiming() && CamAndWeapAnimsComponent && IronsightsComponent)
      t -= CamAndWeapAnimsComponent->weapAngleAnim.x * IronsightsComponent->weapAngleBobAmt.x;
    // x and y are smoothed from their previous values, and velocity2 and velocity3 carry the
    // damping state between frames, so yaw and pitch need one each.
    x = Mathf::SmoothDampAngle(x, t, velocity2, smooth);
    y = Mathf::SmoothDampAngle(y, rotateAmtNeutral.x * neutralSpeed, velocity3, smooth);
    return;
  }
  // The lead takes the place of the gun's own sway, which would otherwise be added on top.
  if (GunSwayComponent) GunSwayComponent->swayAmount = 0.0f;
  const float lookX = InputComponent ? InputComponent->lookX : 0.0f;
  const float lookY = InputComponent ? InputComponent->lookY : 0.0f;
  // Look input pushes ahead while the neutral term pulls back: a lookX of 3 with the weapon 5
  // degrees ahead gives 3 - 1 = 2 at the default factors.
  const float t = lookX * swayAmount + rotateAmtNeutral.y * neutralSpeed;
  const float p = rotateAmtNeutral.x * neutralSpeed - lookY * swayAmount;
  x = Mathf::SmoothDampAngle(x, Mathf::DeltaAngle(x, t), velocity2, smooth);
  y = Mathf::SmoothDampAngle(y, Mathf::DeltaAngle(y, p), velocity3, smooth);
}

// Past the box's edge the weapon stops and the view turns instead.
void WeaponPivot::ClampToBox(const WeaponBehavior& weapon) {
  const float horizontalDZ = weapon.horizontalDZ;
  const float verticalDZUpper = weapon.verticalDZUpper;
  const float verticalDZLower = weapon.verticalDZLower;
  // With horizontalDZ at 10, sumX at 9 and x at 3, x is cut to 1, sumX becomes 10 and the view
  // takes over. x must be cut before sumX is overwritten. HorizontalLook applies the frame's whole
  // look input, not just the 2 degrees cut off.
  if (sumX + x < -horizontalDZ) {
    x = -horizontalDZ - sumX;
    sumX = -horizontalDZ;
    HorizontalLook();
  } else if (sumX + x > horizontalDZ) {
    x = horizontalDZ - sumX;
    sumX = horizontalDZ;
    HorizontalLook();
  } else {
    sumX += x;
  }
  // The vertical box may be uneven, with the upper limit on the negative side.
  if (sumY + y < -verticalDZUpper) {
    y = -verticalDZUpper - sumY;
    sumY = -verticalDZUpper;
    VerticalLook();
  } else if (sumY + y > verticalDZLower) {
    y = verticalDZLower - sumY;
    sumY = verticalDZLower;
    VerticalLook();
  } else {
    sumY += y;
  }
}

void WeaponPivot::Turn() {
  // Read once before either rotation, so yaw and pitch share the same point.
  const Vector3 point = pivot ? pivot->position() : transform().position();
  // Yaw comes first because it swings this transform's right axis, about which the child is then
  // pitched.
  transform().RotateAround(point, transform().up(), x);
  if (childTransform) childTransform->RotateAround(point, transform().right(), y);
}
