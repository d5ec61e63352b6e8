// The weapon model's roll after the frame's movement, its return while aiming, and the weapon
// light that follows the view.
#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/body/PlayerCharacter.h"
#include "player/camera/CamAndWeapAnims.h"
#include "player/camera/Ironsights.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/WeaponBehavior.h"
#include "player/weapons/WeaponPivot.h"

using engine::Mathf;
using engine::Ref;
using engine::Time;
using engine::Vector3;

// Keeps the weapon model's roll and the weapon light in step with the player. TakeModelPose stores
// the mesh's resting position and roll, and it has to run before the first roll, because
// LateUpdate passes control to RollModel, which builds its target on that stored roll and returns
// to that position while aiming. FollowWeaponLight works apart from the roll, sharing no state
// with it beyond the view and zoom queries, and sends its toggles through SwitchLight.
void WeaponBehavior::TakeModelPose() {
  if (!weaponMesh) return;
  weaponMeshInitalPos = weaponMesh->transform().localPosition();
  initialRollAngle = weaponMesh->transform().localEulerAngles().z;
}

void WeaponBehavior::LateUpdate() {
  if (Time::timeScale() <= 0.0f || Time::deltaTime() <= 0.0f || Time::smoothDeltaTime() <= 0.0f)
    return;
  RollModel();
}

void WeaponBehavior::RollModel() {
  const float smoothDt = Time::smoothDeltaTime();
  const FPSPlayer* player = FPSPlayer::Instance.get();
  const bool blocking = zoomIsBlock && Zoomed();
  weapRollAmt = 0.0f;
  // Within fireRate seconds of a shot the target stays zero, so the backstab or block tilt eases
  // out during a swing. Backstab wins when both apply.
  if (Time::time() - shootStartTime > fireRate) {
    if (player && player->canBackstab)
      weapRollAmt = backstabRoll;
    else if (blocking)
      weapRollAmt = blockRoll;
  }
  weapRollAmtSmoothed =
      Mathf::SmoothDampAngle(weapRollAmtSmoothed, weapRollAmt, rollAngleVel, 0.1f);
  const float inputX =
      player && player->FPSWalkerComponent ? player->FPSWalkerComponent->inputX : 0.0f;
  // The share is capped at 1 so a slow frame cannot overshoot: 0.02 s moves 14% of the gap, while
  // 0.2 s would give 1.4 and lands exactly on inputX.
  strafeSmoothed = Mathf::Lerp(strafeSmoothed, inputX, std::min(7.0f * smoothDt, 1.0f));
  const Ref<Ironsights> sights =
      player ? sights_.Get(player->transform(),
                           [player] { return player->GetComponent<Ironsights>(); })
             : Ref<Ironsights>();
  // Running here means every object above is active, as the kept search needs.
  const Ref<WeaponPivot> pivot =
      pivot_.Get(transform(), [this] { return GetComponentInParent<WeaponPivot>(); });
  const float side = sights ? sights->side : 0.0f;
  const float bob =
      sights && sights->CamAndWeapAnimsComponent
          ? sights->CamAndWeapAnimsComponent->weapAngleAnim.z * sights->weapAngleBobAmt.z
          : 0.0f;
  const float animated = pivot ? pivot->animOffsetTarg.z : 0.0f;
  rollRot = initialRollAngle + weapRollAmtSmoothed + side * rollSwayAmt + animated -
            strafeSmoothed * strafeRoll - bob;
  if (!weaponMesh) return;
  engine::Transform& model = weaponMesh->transform();
  // The signed shortest turn from the present roll to the target, so 350 to 10 degrees gives 20
  // and not -340. Turning by the difference keeps the roll from piling up frame after frame.
  rollNeutralAngle = Mathf::DeltaAngle(model.localEulerAngles().z, rollRot);
  // Turning about a point off the mesh's origin also shifts the mesh, so aiming draws it back to
  // rest at 0.05 units per second.
  if (Zoomed() && !zoomIsBlock)
    model.SetLocalPosition(
        Vector3::MoveTowards(model.localPosition(), weaponMeshInitalPos, 0.05f * smoothDt));
  // The roll turns about the muzzle so the aim point stays where it is.
  Vector3 about;
  if (muzzleFlash)
    about = muzzleFlash->position();
  else if (shotOrigin)
    about = shotOrigin->position();
  else
    return;
  model.RotateAround(about, model.forward(), rollNeutralAngle);
}

void WeaponBehavior::SwitchLight(bool on) {
  lightOn = on;
  if (lightConeMesh) lightConeMesh->SetEnabled(on);
  if (spot) spot->SetEnabled(on);
  if (point) point->SetEnabled(on);
}

void WeaponBehavior::FollowWeaponLight() {
  if (InputControl* input = InputControl::Instance.get()) {
    const bool zoomSwitch = useZoomSwitch && input->zoomPress;
    // Both presses in one frame make a single toggle. The zoom press is used up only when it
    // serves as the light switch.
    if (input->flashlightPress || zoomSwitch) {
      // A press counts once.
      input->flashlightPress = false;
      if (zoomSwitch) input->zoomPress = false;
      PlayOnOtherfx(noammoSnd);
      SwitchLight(!lightOn);
    }
  }
  const auto camera = CameraTransform();
  if (!spot || !camera) return;
  engine::Transform& light = spot->transform();
  if (!ThirdPerson() || Zoomed()) {
    light.SetPosition(camera->position());
    if (!lightBaseObj) return;
    engine::Quaternion facing = lightBaseObj->rotation();
    // Multiplying from the left turns the light about the world's up axis, not its own.
    if (flipLightFacing) facing = engine::Quaternion::AngleAxis(180.0f, Vector3::up()) * facing;
    light.SetRotation(facing);
    return;
  }
  const FPSPlayer* player = FPSPlayer::Instance.get();
  const Ref<PlayerCharacter> body =
      player ? player->gameObject().GetComponentInChildren<PlayerCharacter>()
             : Ref<PlayerCharacter>();
  if (!body) return;
  const engine::Transform& at = body->transform();
  light.SetPosition(at.position() - at.forward() * 1.2f + at.up() * 0.5f + at.right() * 0.5f);
  light.SetRotation(at.rotation());
}
