#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "player/KeptAngles.h"
#include "player/TreeLookup.h"

namespace engine {
class CapsuleCollider;
class Collision;
class Rigidbody;
class SphereCollider;
class Terrain;
class Transform;
struct PhysicMaterial;
}  // namespace engine

class FPSPlayer;
class Footsteps;
class InputControl;
class WeaponBehavior;

// Moves the player's rigid body: each physics step the move input becomes a clamped velocity
// change; each frame the crouch toggle and the jump. Also keeps the capsule height, adds extra
// gravity, caps upward speed, wears the boots and widens the HUD crosshair while moving.
class FPSRigidBodyWalker : public engine::Component {
 public:
  float inputX = 0.0f, inputY = 0.0f;
  float inputXSmoothed = 0.0f, inputYSmoothed = 0.0f;
  float InputXLerpSpeed = 0.0f, InputYLerpSpeed = 0.0f;
  float InputLerpSpeed = 12.0f;
  float walkSpeed = 4.0f;
  float moveSpeedMult = 1.0f;
  float speed = 0.0f;
  float jumpSpeed = 4.0f;
  float limitStrafeSpeed = 1.0f;
  float diagonalStrafeAmt = 0.7071f;
  float backwardSpeedPercentage = 0.6f, speedAmtY = 1.0f;
  float strafeSpeedPercentage = 0.8f, speedAmtX = 1.0f;
  float crouchSpeedPercentage = 0.55f, crouchSpeedAmt = 1.0f;
  bool zoomSpeed = false;
  float zoomSpeedPercentage = 0.6f, zoomSpeedAmt = 1.0f;
  float proneSpeedAmt = 1.0f;
  float m_ShoesSpeed = 0.0f;
  float m_StarExpand = 0.0f;
  int maxVelocityChange = 5;
  float verticalSpeedLimit = 9.0f;
  bool grounded = false;
  bool rayTooSteep = false, capsuleTooSteep = false;
  int slopeLimit = 40;
  bool crouchState = false, crouchRisen = true;
  float lastCrouchTime = 0.0f, crouchDelay = 0.57f;
  bool jumping = false, jumpBtn = true, jumpfxstate = true;
  float jumpTimer = 0.0f, landStartTime = 0.0f, antiBunnyHopFactor = 0.35f;
  bool landState = false;
  std::shared_ptr<engine::AudioClip> jumpfx;
  std::shared_ptr<engine::AudioClip> landfx;
  float airTime = 0.0f;
  bool airTimeState = false, falling = false;
  float fallStartLevel = 0.0f, fallingDistance = 0.0f;
  float fallDamageThreshold = 5.5f, fallDamageMultiplier = 2.0f;
  float maxStepHeight = 0.8f, stepHeight = 0.17f, stepDelay = 0.1f, lastStepTime = -64.0f,
        stepDist = 0.0f;
  float standingCapsuleheight = 2.0f, crouchingCapsuleHeight = 1.25f;
  float standingCamHeight = 0.89f, crouchingCamHeight = 0.45f, midPos = 0.9f;
  float camDampSpeed = 0.1f;  // how quickly the camera follows a change of eye height
  float playerHeightMod = 0.0f;
  float capsuleCheckRadius = 0.5f, capsuleCastHeight = 0.75f, capsuleCastDist = 0.4f,
        rayCastHeight = 2.6f;
  float eyeHeight = -0.4f;
  engine::Vector3 eyePos;
  bool moving = false;
  bool lowerMoveFriction = true, frictionState = false;
  std::shared_ptr<engine::PhysicMaterial> playerPhysicMaterial;
  engine::Vector3 moveDirection, velocityChange, velocity, checkDirection;
  int clipMask = -1;
  float lowpos = 0.0f;

  // Switched-off features: no input starts them, so they keep these values.
  bool cancelSprint = false, canRun = true, sprintActive = false;
  bool proneMove = false, prone = false, swimming = false, climbing = false, holdingObject = false;
  bool hideWeapon = false;
  float leanPos = 0.0f, leanAmt = 0.0f;

  engine::Ref<FPSPlayer> FPSPlayerComponent;
  engine::Ref<InputControl> InputComponent;
  engine::Ref<Footsteps> FootstepsComponent;
  engine::Ref<WeaponBehavior> WeaponBehaviorComponent;
  engine::Ref<engine::Transform> CameraObj;
  engine::Ref<engine::Transform> myTransform;
  engine::Ref<engine::CapsuleCollider> capsule;
  engine::Ref<engine::SphereCollider> sphereCol;

  static void Describe(engine::Fields& f);

  bool crouched() const { return m_crouched; }
  // Tells the HUD first, then stores.
  void SetCrouched(bool value);
  float StarExpand() const { return m_StarExpand; }
  // Sizes the HUD crosshair by this spread plus the current weapon's.
  void SetStarExpand(float value);
  void CalculateFallingDamage(float fallDistance);

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

 private:
  void CrouchToggle();
  void UpdateFriction();
  void Jump();
  void Land();
  void ReadInput(float dt);
  void ClimbStep();
  void EaseFactors(float dt);
  void AdjustCapsule(float dt);
  void FindGround();
  void Move(float dt);
  bool HasHeadroom() const;
  float CapsuleBottom() const;
  float Radius() const;
  void SetTrigger(const char* name) const;

  engine::Ref<engine::Rigidbody> body_;
  engine::RaycastHit hit_;
  TreeLookup<engine::Terrain> groundTerrain_;  // asked of the ground every physics step
  KeptAngles viewAngles_;                      // the camera rig's, which the body turns with
  bool m_crouched = false;
};
