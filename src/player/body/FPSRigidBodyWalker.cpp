/*
 * Turns the player's input into motion of a rigid body, split between a physics pass and a frame
 * pass. FixedUpdate samples the body's velocity, filters the input against walls, climbs small
 * steps, resizes the capsule, probes the ground and finally pushes the body towards the wanted
 * speed. Update turns the body to the camera's yaw and spends the crouch and jump presses. The two
 * passes share state: `grounded`, `rayTooSteep`, `airTime` and `landStartTime` are written by the
 * physics pass and gate jumping and landing in Update, while `m_crouched`, set in Update, drives
 * the capsule height and speed factor. The order inside FixedUpdate matters, because later steps
 * read fields that earlier ones fill.
 */
#include "player/body/FPSRigidBodyWalker.h"

#include "engine/anim/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Terrain.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/ViewDispatcher.h"
#include "hud/GamePanelMediator.h"
#include "player/PlayerViewEvents.h"
#include "player/body/FPSPlayer.h"
#include "player/body/Footsteps.h"
#include "player/body/PlayerEntity.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/cmd/InputControl.h"
#include "player/projectiles/PlayAudioAtPos.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "player/weapons/WeaponPivot.h"
#include "profile/MatchState.h"

ENGINE_COMPONENT(FPSRigidBodyWalker)

using engine::Mathf;
using engine::Vector3;

namespace {

// Eases a factor toward its target by `step`, without overshooting.
float Ease(float value, float target, float step) {
  return Mathf::MoveTowards(value, target, step);
}

}  // namespace

void FPSRigidBodyWalker::Describe(engine::Fields& f) {
  f("walkSpeed", &FPSRigidBodyWalker::walkSpeed);
  f("jumpSpeed", &FPSRigidBodyWalker::jumpSpeed);
  f("crouchDelay", &FPSRigidBodyWalker::crouchDelay);
  f("standingCapsuleheight", &FPSRigidBodyWalker::standingCapsuleheight);
  f("crouchingCapsuleHeight", &FPSRigidBodyWalker::crouchingCapsuleHeight);
  f("standingCamHeight", &FPSRigidBodyWalker::standingCamHeight);
  f("camDampSpeed", &FPSRigidBodyWalker::camDampSpeed);
  f("crouchingCamHeight", &FPSRigidBodyWalker::crouchingCamHeight);
  f("maxStepHeight", &FPSRigidBodyWalker::maxStepHeight);
  f("slopeLimit", &FPSRigidBodyWalker::slopeLimit);
  f("maxVelocityChange", &FPSRigidBodyWalker::maxVelocityChange);
  f("verticalSpeedLimit", &FPSRigidBodyWalker::verticalSpeedLimit);
  // This mask limits the wall, step, ground and headroom queries alike, so changing it affects
  // walking, jumping and standing up together.
  f("clipMask", &FPSRigidBodyWalker::clipMask);
  f("jumpfx", &FPSRigidBodyWalker::jumpfx);
  f("landfx", &FPSRigidBodyWalker::landfx);
  f("CameraObj", &FPSRigidBodyWalker::CameraObj);
}

// Start sizes the capsule found here, so this has to run first.
void FPSRigidBodyWalker::OnEnable() {
  body_ = GetComponent<engine::Rigidbody>();
  if (body_) {
    // Contacts must not tip or spin the body; Update sets its yaw directly through the transform.
    // The flag is or-ed in so constraints already set on the body stay.
    body_->constraints |= engine::RigidbodyConstraints::FreezeRotation;
    body_->useGravity = true;
  }
  capsule = GetComponent<engine::CapsuleCollider>();
  sphereCol = GetComponent<engine::SphereCollider>();
}

// Derives the probe sizes from the standing capsule. `playerHeightMod` and `rayCastHeight` are
// computed only here, so a later change of `standingCapsuleheight` does not reach them.
void FPSRigidBodyWalker::Start() {
  myTransform = engine::Ref<engine::Transform>(transform());
  FPSPlayerComponent = GetComponent<FPSPlayer>();
  InputComponent = GetComponent<InputControl>();
  FootstepsComponent = GetComponentInChildren<Footsteps>(true);
  moveSpeedMult = 1.0f;
  if (capsule) {
    capsule->height = standingCapsuleheight;
    // Height relative to a 2.24 reference: the default 2.0 gives -0.24, which also slows the
    // capsule resize and shortens the wall probe a little.
    playerHeightMod = standingCapsuleheight - 2.24f;
    capsuleCheckRadius = capsule->radius * 0.9f;
    capsuleCastHeight = capsule->height * 0.45f;
    rayCastHeight = capsule->height * 1.3f;
    // Scales the jump by body height, in place, so running this twice would scale it twice. With
    // the defaults, 4 / (1 + 0.24 / 2.0) is about 3.57.
    jumpSpeed = jumpSpeed / (1.0f - playerHeightMod / capsule->height);
    if (!capsule->material) capsule->material = std::make_shared<engine::PhysicMaterial>();
    // Both pointers share one material, so UpdateFriction's writes act on the capsule, and on
    // anything else that holds the same material.
    playerPhysicMaterial = capsule->material;
  }
  SetStarExpand(0.0f);
}

float FPSRigidBodyWalker::Radius() const { return capsule ? capsule->radius : 0.5f; }

// Treats the transform's position as the capsule's centre. Without a capsule it assumes a half
// height of 1, matching the default standing height of 2.
float FPSRigidBodyWalker::CapsuleBottom() const {
  return transform().position().y - (capsule ? capsule->height * 0.5f : 1.0f);
}

void FPSRigidBodyWalker::SetCrouched(bool value) {
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(PlayerViewEvents::SetSquat, value);
  m_crouched = value;
}

// After game over the HUD is left alone, but the spread is still stored, so Move can keep easing
// it.
void FPSRigidBodyWalker::SetStarExpand(float value) {
  if (!QM01::MatchState::Current().IsGameOver())
    if (auto* hud = QM05::GamePanelMediator::GamePanelExpan()) {
      const float weapon = WeaponBehaviorComponent
                               ? WeaponBehaviorComponent->m_SpreadPerShot * 20.0f +
                                     WeaponBehaviorComponent->starExpand
                               : 20.0f;
      // With no weapon the crosshair gets value + 40: 40 at rest and 60 at the full walking spread
      // of 20.
      hud->RefresbStar(value + 20.0f + weapon);
    }
  m_StarExpand = value;
}

void FPSRigidBodyWalker::CalculateFallingDamage(float /*fallDistance*/) {}

void FPSRigidBodyWalker::SetTrigger(const char* name) const {
  if (!CameraObj) return;
  if (auto animator = CameraObj->gameObject().GetComponent<engine::Animator>()) {
    animator->speed = 1.0f;
    animator->SetTrigger(name);
  }
}

// Frame order: the physics steps of a frame run before its Update pass. The HUD's buttons
// dispatch their commands from the event system's Update, which was created with the menu and so
// updates before this component; a Squat or Jump pressed in a frame is therefore seen here in
// that same frame.
void FPSRigidBodyWalker::Update() {
  // Tracks the collider's radius. The factor 0.9 keeps the probes slightly inside the capsule, so
  // surfaces it merely brushes are less likely to count.
  if (capsule) capsuleCheckRadius = capsule->radius * 0.9f;
  eyePos = transform().position() + transform().up() * eyeHeight;
  if (CameraObj) {
    // The camera rig may hang under the body: turning the body must not turn the view.
    const engine::Quaternion view = CameraObj->rotation();
    transform().SetRotation(engine::Quaternion::Euler(0.0f, viewAngles_.Of(view).y, 0.0f));
    CameraObj->SetRotation(view);
  }
  CrouchToggle();
  // The camera counts as risen above half the crouching camera height, 0.225 over the body's
  // centre by default. CrouchToggle reads the value from the previous frame, since this runs after
  // it.
  if (CameraObj)
    crouchRisen = CameraObj->position().y - transform().position().y > crouchingCamHeight * 0.5f;
  moving = Mathf::Abs(inputY) > 0.15f || Mathf::Abs(inputX) > 0.15f;
  UpdateFriction();
  // Only a stay in the air longer than 0.2 s re-arms the landing sound in Land, so brief losses of
  // ground over bumps stay silent.
  if (!grounded && engine::Time::time() > airTime + 0.2f) landState = false;
  if (grounded && !jumping) Jump();
  // The ground probe reaches below the feet and may still report ground just after take-off.
  // Waiting 0.5 s from the jump keeps that from counting as a landing.
  if (grounded && jumping && engine::Time::time() > jumpTimer + 0.5f) Land();
  // A jump press lives for one frame, so one made in mid-air is dropped rather than saved for the
  // landing.
  if (InputComponent) InputComponent->jumpPress = false;
}

// Turns a press into a change of stance, subject to a delay between changes and to room overhead.
// `crouchState` blocks a second toggle until a frame without a press has passed. A press that
// comes too early or finds no headroom is used up, not queued.
void FPSRigidBodyWalker::CrouchToggle() {
  if (!InputComponent) return;
  if (!InputComponent->crouchHold) {
    crouchState = false;
    return;
  }
  // Each Squat is one toggle, read here and nowhere else, so a press sent between frames counts
  // whether or not a physics step comes first.
  InputComponent->crouchHold = false;
  const float now = engine::Time::time();
  if (crouchState || now <= lastCrouchTime + crouchDelay) return;
  if (!m_crouched && crouchRisen) {
    SetCrouched(true);
    lastCrouchTime = now;
  } else if (HasHeadroom()) {
    SetCrouched(false);
    lastCrouchTime = now;
  }
  crouchState = true;
}

// Tests whether a standing capsule would fit at the current feet position. With a standing height
// of 2.0 and r = 0.405, the sphere centres sit 0.455 and 1.595 above the feet, so the test covers
// 0.05 to 2.0.
bool FPSRigidBodyWalker::HasHeadroom() const {
  const float r = capsuleCheckRadius * 0.9f;
  const float bottom = CapsuleBottom();
  const Vector3 pos = transform().position();
  // From just above the feet to the standing head, so the floor itself does not count.
  const Vector3 start(pos.x, bottom + r + 0.05f, pos.z);
  const Vector3 end(pos.x, bottom + standingCapsuleheight - r, pos.z);
  return !engine::Physics::CheckCapsule(start, end, r, clipMask,
                                        engine::QueryTriggerInteraction::Ignore);
}

// Low friction while moving keeps the body from sticking to walls and floor; high friction at rest
// keeps it from sliding. `frictionState` means the low values are in force, so the material is
// written only on a change. Until the first move it keeps the values it came with.
void FPSRigidBodyWalker::UpdateFriction() {
  if (!lowerMoveFriction || !playerPhysicMaterial) return;
  if (moving && !frictionState) {
    playerPhysicMaterial->dynamicFriction = 0.01f;
    playerPhysicMaterial->staticFriction = 0.01f;
    playerPhysicMaterial->frictionCombine = engine::PhysicMaterialCombine::Minimum;
    frictionState = true;
  } else if (!moving && frictionState) {
    playerPhysicMaterial->dynamicFriction = 1.0f;
    playerPhysicMaterial->staticFriction = 1.0f;
    playerPhysicMaterial->frictionCombine = engine::PhysicMaterialCombine::Maximum;
    frictionState = false;
  }
}

// Called from Update only while grounded and not already jumping. A press also needs a standing
// stance, a walkable slope and the delay since the last landing; zooming blocks it unless the
// weapon allows a jump while zoomed.
void FPSRigidBodyWalker::Jump() {
  const float now = engine::Time::time();
  const bool pressed = InputComponent && InputComponent->jumpPress;
  const bool aimBlocks = FPSPlayerComponent && FPSPlayerComponent->zoomed &&
                         WeaponBehaviorComponent && !WeaponBehaviorComponent->canJumpZoom;
  if (pressed && !aimBlocks && jumpBtn && !m_crouched && now > landStartTime + antiBunnyHopFactor &&
      !rayTooSteep) {
    jumpTimer = now;
    // Allows one sound per jump; Land re-arms it.
    if (jumpfxstate && jumpfx && CameraObj) {
      PlayAudioAtPos::PlayClipAt(jumpfx, CameraObj->position(), 1.0f, 0.0f, 1.0f, 1.0f, 500.0f);
      jumpfxstate = false;
    }
    SetTrigger("CamJump");
    if (auto pivot = CameraObj ? CameraObj->GetComponentInChildren<WeaponPivot>() : nullptr)
      pivot->PlayJumpAnim();
    if (body_) {
      // Take-off speed from v = sqrt(2gh), with `jumpSpeed` used as the height h. At 3.57 and a
      // gravity of -9.81 that is about 8.4, under the default upward cap of 9. FixedUpdate adds a
      // second share of gravity, so the real rise is about half of h. Gravity must point down, or
      // the root has a negative argument.
      const float up = Mathf::Sqrt(-2.0f * jumpSpeed * engine::Physics::gravity.y);
      body_->AddForce(Vector3(0.0f, up, 0.0f), engine::ForceMode::VelocityChange);
    }
    jumping = true;
  }
  // Set after the test above, so once Land has cleared `jumpBtn`, a press can succeed on the next
  // call at the earliest.
  if (now > landStartTime + antiBunnyHopFactor) jumpBtn = true;
}

void FPSRigidBodyWalker::Land() {
  if (!landState && landfx && CameraObj) {
    PlayAudioAtPos::PlayClipAt(landfx, CameraObj->position(), 1.0f, 0.0f, 1.0f, 1.0f, 500.0f);
    landState = true;
  }
  SetTrigger("CamLand");
  if (auto pivot = CameraObj ? CameraObj->GetComponentInChildren<WeaponPivot>() : nullptr)
    pivot->PlayLandAnim();
  jumpfxstate = true;
  jumpBtn = false;
  jumping = false;
}

void FPSRigidBodyWalker::FixedUpdate() {
  if (engine::Time::timeScale() > 0.0f) {
    const float dt = engine::Time::deltaTime();
    if (FPSPlayerComponent && FPSPlayerComponent->PlayerWeaponsComponent)
      WeaponBehaviorComponent =
          FPSPlayerComponent->PlayerWeaponsComponent->CurrentWeaponBehaviorComponent;
    if (capsule) capsuleCastHeight = capsule->height * 0.45f;
    capsuleCastDist = playerHeightMod * 0.2f + 0.5f;
    // Sampled before any force of this step; Move subtracts it from the wanted velocity.
    velocity = body_ ? body_->velocity() : Vector3::zero();
    // At 1 hit point or less the input fields keep their last values, and Move applies no push.
    if (FPSPlayerComponent && FPSPlayerComponent->hitPoints() > 1.0f) ReadInput(dt);
    const float now = engine::Time::time();
    // `grounded` is still the previous step's result here, because FindGround runs further down.
    if (!grounded) {
      if (!airTimeState) {
        airTime = now;
        airTimeState = true;
      }
      if (!falling) {
        falling = true;
        fallStartLevel = transform().position().y;
      }
      // Measured from the height where ground was lost, not from the top of a jump, so a jump on
      // level ground ends near 0 and one onto a ledge can go negative.
      fallingDistance = fallStartLevel - transform().position().y;
    } else {
      airTimeState = false;
      stepDist = Radius() * 1.6f;
      ClimbStep();
      if (falling) {
        falling = false;
        landStartTime = now;
        // Leaving the ground at height 10 and landing at 4 gives 6, which passes both this limit
        // and the default `fallDamageThreshold` of 5.5. A fall of 3 passes only this one.
        if (fallingDistance > 2.0f) {
          SetTrigger("CamLand");
          if (landfx && CameraObj)
            PlayAudioAtPos::PlayClipAt(landfx, CameraObj->position(), 1.0f, 0.0f, 1.0f, 1.0f,
                                       500.0f);
        }
        if (fallingDistance > fallDamageThreshold) CalculateFallingDamage(fallingDistance);
        fallingDistance = 0.0f;
      }
    }
    // Gains 16 units per second, so the default walk speed of 4 is reached from rest in about 0.25
    // s. Differences up to 0.1 are left as they are.
    if (Mathf::Abs(speed - walkSpeed * moveSpeedMult) > 0.1f)
      speed = Mathf::MoveTowards(speed, walkSpeed * moveSpeedMult, 16.0f * dt);
    EaseFactors(dt);
    AdjustCapsule(dt);
    // Must come before Move, which uses the fresh `grounded` and `rayTooSteep`.
    FindGround();
    // Full input on both axes would have length 1.414; multiplying each by 0.7071 brings it back
    // to 1, so diagonals are no faster. ReadInput ran earlier and used the previous step's factor.
    limitStrafeSpeed =
        Mathf::Abs(inputX) > 0.5f && Mathf::Abs(inputY) > 0.5f ? diagonalStrafeAmt : 1.0f;
    Move(dt);
    if (body_) {
      // Comes on top of the body's own gravity, doubling the pull for a quicker fall. It is left
      // out only while crouched on the ground.
      if (!m_crouched || !grounded)
        body_->AddForce(Vector3(0.0f, engine::Physics::gravity.y * body_->mass, 0.0f));
      Vector3 v = body_->velocity();
      if (v.y > verticalSpeedLimit) {
        v.y = verticalSpeedLimit;
        body_->SetVelocity(v);
      }
    }
  }
}

// Filters the raw axes into `inputX` and `inputY`, then smooths them for Move. A wall ahead
// affects only the forward axis; sideways input passes unchanged, so the player can slide along
// it.
void FPSRigidBodyWalker::ReadInput(float dt) {
  if (!InputComponent) return;
  const float moveX = InputComponent->moveX;
  const float moveY = InputComponent->moveY;
  checkDirection = transform().TransformDirection(
      Vector3(moveX * limitStrafeSpeed, 0.0f, moveY * limitStrafeSpeed));
  const Vector3 pos = transform().position();
  const Vector3 top = pos + Vector3::up() * capsuleCastHeight;
  // The probe's lower end stays near the body's centre. For a standing capsule of radius 0.5 and
  // height 2 it reaches down to about 0.65 above the feet, so low steps are left to ClimbStep
  // instead of stopping the player.
  const Vector3 base = pos - Vector3::up() * (Radius() * 0.3f);
  bool blocked = false;
  if (checkDirection.sqrMagnitude() > 0.0f &&
      engine::Physics::CapsuleCast(top, base, capsuleCheckRadius * 0.45f,
                                   checkDirection.normalized(), hit_, capsuleCastDist, clipMask,
                                   engine::QueryTriggerInteraction::Ignore)) {
    const bool solidScenery = !hit_.rigidbody;
    // On the ground only scenery without a rigid body blocks, so loose objects can be pushed. For
    // 0.5 s after leaving the ground, whatever the probe hits blocks.
    blocked = (solidScenery && grounded) || engine::Time::time() < airTime + 0.5f;
  }
  if (!blocked) {
    inputY = Mathf::Abs(moveY) > InputComponent->deadzone ? moveY : 0.0f;
    InputYLerpSpeed = InputLerpSpeed;
  } else {
    // Pushing into a wall keeps the forward input it had; backing away passes at once.
    if (moveY < -0.2f) inputY = moveY;
    // With a step of 0.02 s this gives 2.56, clamped to 1, so the smoothed value jumps straight to
    // `inputY`. The normal rate of 12 closes 24% of the gap per step.
    InputYLerpSpeed = 128.0f;
  }
  InputXLerpSpeed = InputLerpSpeed;
  inputX = moveX;
  inputXSmoothed += (inputX - inputXSmoothed) * Mathf::Clamp01(dt * InputXLerpSpeed);
  inputYSmoothed += (inputY - inputYSmoothed) * Mathf::Clamp01(dt * InputYLerpSpeed);
}

// Lifts the body over a low ledge in the direction of the input. It relies on `checkDirection`
// from ReadInput and on `stepDist` being set just before the call.
void FPSRigidBodyWalker::ClimbStep() {
  const float now = engine::Time::time();
  const float bottom = CapsuleBottom();
  const Vector3 pos = transform().position();
  const Vector3 dir =
      checkDirection.sqrMagnitude() > 0.0f ? checkDirection.normalized() : Vector3::zero();
  engine::RaycastHit low;
  // A step needs a nearly vertical, fixed face at foot level and free space at `maxStepHeight`.
  // The 85 degree test leaves ramps to ordinary movement, and the upper ray rules out walls.
  const bool canStep =
      dir.sqrMagnitude() > 0.0f && now > lastStepTime + stepDelay &&
      engine::Physics::Raycast(Vector3(pos.x, bottom + 0.05f, pos.z), dir, low, stepDist, clipMask,
                               engine::QueryTriggerInteraction::Ignore) &&
      !low.rigidbody && Vector3::Angle(low.normal, Vector3::up()) > 85.0f &&
      !engine::Physics::Raycast(Vector3(pos.x, bottom + maxStepHeight, pos.z), dir, stepDist,
                                clipMask, engine::QueryTriggerInteraction::Ignore);
  engine::RaycastHit topHit;
  if (canStep) {
    // Moves 0.05 past the face so the downward ray lands on top of the step, not along its edge.
    const Vector3 above = low.point + dir * 0.05f;
    if (engine::Physics::Raycast(Vector3(above.x, bottom + maxStepHeight, above.z), Vector3::down(),
                                 topHit, maxStepHeight, clipMask,
                                 engine::QueryTriggerInteraction::Ignore) &&
        bottom + maxStepHeight - topHit.point.y > 0.9f * Radius()) {
      // Rises by half the step, so a 0.2 step lifts the body 0.1 and any rest is left to later
      // calls. With the default sizes the check above accepts tops lower than 0.35 over the feet.
      transform().SetPosition(pos + Vector3::up() * ((topHit.point.y - bottom) * 0.5f));
      lastStepTime = now;
      return;
    }
  }
  // Keeps the delay expired while nothing is climbed, so the next ledge is taken without a wait.
  // This holds only while `stepDelay` is below 0.4.
  if (now > lastStepTime + stepDelay) lastStepTime = now - 0.4f;
}

// Moves each factor by at most 1 per second: crouching takes 0.45 s to go from 1 to 0.55. The
// sideways factor applies to pure strafing only. `midPos` is updated later, in AdjustCapsule, so
// the crouch factor starts to recover one step after standing up.
void FPSRigidBodyWalker::EaseFactors(float dt) {
  zoomSpeedAmt = Ease(zoomSpeedAmt, zoomSpeed ? zoomSpeedPercentage : 1.0f, dt);
  crouchSpeedAmt = Ease(
      crouchSpeedAmt, m_crouched || midPos < standingCamHeight ? crouchSpeedPercentage : 1.0f, dt);
  speedAmtY = Ease(speedAmtY, inputY < 0.0f ? backwardSpeedPercentage : 1.0f, dt);
  speedAmtX = Ease(speedAmtX, inputX != 0.0f && inputY == 0.0f ? strafeSpeedPercentage : 1.0f, dt);
}

void FPSRigidBodyWalker::AdjustCapsule(float dt) {
  if (!capsule || engine::Time::timeSinceLevelLoad() <= 0.5f) return;
  if (!FPSPlayerComponent || FPSPlayerComponent->hitPoints() < 1.0f) return;
  // Equals the standing height divided by 2.24, about 0.89 by default, so tall and short bodies
  // change stance in similar time.
  const float rate = playerHeightMod / 2.24f + 1.0f;
  if (!m_crouched) {
    midPos = standingCamHeight;
    // Rising is 10% slower than crouching: with the defaults 2.0 to 1.25 takes about 0.21 s, and
    // the way back about 0.23 s. Min and Max stop the height exactly at its limit.
    capsule->height = Mathf::Min(standingCapsuleheight, capsule->height + rate * 0.9f * 4.0f * dt);
  } else {
    midPos = crouchingCamHeight;
    capsule->height = Mathf::Max(crouchingCapsuleHeight, capsule->height - rate * 4.0f * dt);
  }
}

void FPSRigidBodyWalker::FindGround() {
  const Vector3 pos = transform().position();
  // Ground under the feet this step; losing it ends `grounded`, so there is no jump in mid-air.
  grounded = engine::Physics::SphereCast(pos, capsuleCheckRadius * 0.9f, Vector3::down(), hit_,
                                         capsuleCastHeight * 1.2f, clipMask,
                                         engine::QueryTriggerInteraction::Ignore);
  if (grounded && FootstepsComponent) {
    // A hit without a transform gives an empty tag. The reference keeps the temporary string alive
    // to the end of the block.
    const std::string& tag = hit_.transform ? hit_.transform->gameObject().tag : std::string();
    const std::shared_ptr<engine::AudioClip>* land = FootstepsComponent->LandClipFor(tag);
    // If there is no clip for this tag, the previous landing sound stays.
    if (land && landfx != *land) landfx = *land;
    FootstepsComponent->materialType = tag;
    const engine::Transform* ground = hit_.transform.get();
    FootstepsComponent->onTerrain =
        ground && static_cast<bool>(groundTerrain_.Get(*ground, [ground] {
          return ground->gameObject().GetComponent<engine::Terrain>();
        }));
  }
  engine::RaycastHit ray;
  // A separate ray straight down measures the slope, since a sphere's hit normal can tilt at
  // edges. No hit counts as not steep, which leaves jumping to the other conditions.
  if (engine::Physics::Raycast(pos, Vector3::down(), ray, rayCastHeight, clipMask,
                               engine::QueryTriggerInteraction::Ignore))
    rayTooSteep = Vector3::Angle(ray.normal, Vector3::up()) > static_cast<float>(slopeLimit);
  else
    rayTooSteep = false;
}

void FPSRigidBodyWalker::Move(float dt) {
  // Steering goes on for 0.45 s after ground is lost; after that the body keeps its momentum
  // without further pushes.
  const bool nearGround = grounded || engine::Time::time() < airTime + 0.45f;
  if (FPSPlayerComponent &&
      (FPSPlayerComponent->hitPoints() < 1.0f || FPSPlayerComponent->restarting)) {
    // The revive turns the look control back on.
    if (SmoothMouseLook::Instance) SmoothMouseLook::Instance->SetEnabled(false);
    return;
  }
  const bool alive = FPSPlayerComponent && FPSPlayerComponent->hitPoints() > 1.0f;
  if (!nearGround || !alive || !body_) return;
  moveDirection = transform().TransformDirection(
      Vector3(inputXSmoothed * limitStrafeSpeed, 0.0f, inputYSmoothed * limitStrafeSpeed));
  ::PlayerEntity* entity = FPSPlayerComponent->PlayerEntity();
  // The squared limit of 0.1 is a smoothed input length of about 0.32. Below it the player counts
  // as still and the crosshair closes at 100 per second, from 20 to 0 in 0.2 s.
  if (moveDirection.sqrMagnitude() <= 0.1f) {
    if (m_StarExpand > 0.0f) SetStarExpand(Mathf::Max(0.0f, m_StarExpand - 100.0f * dt));
    m_ShoesSpeed = 1.0f;
  } else {
    if (entity && entity->ShoesDurability() > 0.0f) {
      // Boots wear by one unit per second of movement, and not while standing still.
      entity->SetShoesDurability(entity->ShoesDurability() - dt);
      m_ShoesSpeed = 1.2f;
    }
    SetStarExpand(m_StarExpand < 20.0f ? Mathf::Min(20.0f, m_StarExpand + 100.0f * dt) : 20.0f);
  }
  // The factors multiply: walking backwards (0.6) while crouched (0.55) in boots (1.2) at speed 4
  // gives about 1.58.
  moveDirection = moveDirection * (speed * speedAmtX * speedAmtY * crouchSpeedAmt * proneSpeedAmt *
                                   zoomSpeedAmt * m_ShoesSpeed);
  velocityChange = moveDirection - velocity;
  const float limit = static_cast<float>(maxVelocityChange);
  // Limits how hard one step may push on each axis. Wanting 4 while moving at -3 asks for 7, gets
  // 5 and leaves the rest for the next step.
  velocityChange.x = Mathf::Clamp(velocityChange.x, -limit, limit);
  velocityChange.z = Mathf::Clamp(velocityChange.z, -limit, limit);
  // Vertical speed belongs to gravity and jumps; without this line walking would cancel both.
  velocityChange.y = 0.0f;
  // Both the ray under the body and its contacts must report a steep slope before the push is
  // withheld, so touching a wall on level ground does not stop the player.
  if (rayTooSteep && capsuleTooSteep) return;
  body_->AddForce(velocityChange, engine::ForceMode::VelocityChange);
}

void FPSRigidBodyWalker::OnCollisionStay(const engine::Collision& collision) {
  const float bottom = CapsuleBottom();
  for (const engine::ContactPoint& contact : collision.contacts) {
    // `lowpos` only falls while contact lasts, so it remembers the lowest touch even after the
    // body has climbed.
    if (contact.point.y < bottom + capsuleCheckRadius) lowpos = Mathf::Min(lowpos, contact.point.y);
    // True on a steep contact once the feet are more than 0.2 above that lowest touch: with a
    // touch at 3.0 and the feet at 3.25, 3.0 is below 3.05. Each contact overwrites the flag, so
    // the last one in the list decides.
    capsuleTooSteep =
        Vector3::Angle(contact.normal, Vector3::up()) > static_cast<float>(slopeLimit) &&
        lowpos < bottom - 0.2f;
  }
}

void FPSRigidBodyWalker::OnCollisionExit(const engine::Collision& /*collision*/) {
  capsuleTooSteep = false;
  // Restarts the search from the body's centre, which lies above the feet, so the next low contact
  // can replace it.
  lowpos = transform().position().y;
}
