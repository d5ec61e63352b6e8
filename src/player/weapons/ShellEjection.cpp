/*
 * Carries one ejected shell from arming to its return to the object pool. InitializeShell finds
 * the player, takes spin and lifetime from the weapon, spins the body and starts Release, which
 * frees the shell from its parent after a hold time. Update hands the shell to the pool once
 * shellRemovalTime has passed, and OnCollisionEnter plays a landing sound. WeaponBehaviorComponent
 * has to be filled before InitializeShell runs for the weapon's values to apply.
 */
#include "player/weapons/ShellEjection.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/CameraControl.h"
#include "player/projectiles/OrbObjectPool.h"
#include "player/projectiles/PlayAudioAtPos.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

ENGINE_COMPONENT(ShellEjection)

using engine::Time;
using engine::Vector3;

void ShellEjection::Describe(engine::Fields& f) {
  f("shellSounds", &ShellEjection::shellSounds);
  f("shellRotateUp", &ShellEjection::shellRotateUp);
  f("shellRotateSide", &ShellEjection::shellRotateSide);
  f("shellDuration", &ShellEjection::shellDuration);
}

void ShellEjection::InitializeShell() {
  myTransform = engine::Ref<engine::Transform>(transform());
  if (auto camera = engine::Camera::main())
    if (auto control = camera->GetComponent<CameraControl>(); control && control->playerObj)
      playerObj = control->playerObj;
  if (playerObj) {
    FPSPlayerComponent = playerObj->GetComponent<FPSPlayer>();
    FPSWalkerComponent = playerObj->GetComponent<FPSRigidBodyWalker>();
    PlayerRigidbodyComponent = playerObj->GetComponent<engine::Rigidbody>();
  }
  if (FPSPlayerComponent) PlayerWeaponsComponent = FPSPlayerComponent->PlayerWeaponsComponent;
  RigidbodyComponent = GetComponent<engine::Rigidbody>();
  // Without a weapon the shell keeps its own spin and duration values.
  if (WeaponBehaviorComponent) {
    shellRotateUp = WeaponBehaviorComponent->shellRotateUp;
    shellRotateSide = WeaponBehaviorComponent->shellRotateSide;
    shellDuration = WeaponBehaviorComponent->shellDuration;
  }
  startTime = Time::time();
  shellRemovalTime = startTime + static_cast<float>(shellDuration);
  // About half the shells tumble the other way, for example with -0.25 instead of 0.25.
  if (engine::Random::value() < 0.5f) shellRotateUp = -shellRotateUp;
  if (RigidbodyComponent) {
    RigidbodyComponent->maxAngularVelocity = 100.0f;
    // A reused body could still carry the motion of its last flight, so both velocities are
    // cleared before the new spin is added.
    RigidbodyComponent->SetVelocity(Vector3::zero());
    RigidbodyComponent->SetAngularVelocity(Vector3::zero());
    rotateAmt = 0.1f;
    RigidbodyComponent->AddRelativeTorque(
        Vector3::up() * engine::Random::Range(0.1f, 0.175f) * shellRotateSide,
        engine::ForceMode::Impulse);
    // With rotateAmt at 0.1 the upper bound is 0.6, so a shellRotateUp of 0.25 gives an impulse
    // between 0.1 and 0.15.
    RigidbodyComponent->AddRelativeTorque(
        Vector3::right() * engine::Random::Range(0.4f, 6.0f * rotateAmt) * shellRotateUp,
        engine::ForceMode::Impulse);
  }
  parentState = true;
  // A pooled shell taken over while still riding with the weapon restarts its ride.
  StartSequence("Release", Release());
}

engine::Sequence ShellEjection::Release() {
  while (parentState) {
    const PlayerWeapons* rack = PlayerWeaponsComponent.get();
    const float hold = rack ? (dzAiming ? rack->shellDzParentTime : rack->shellParentTime) : 0.0f;
    // Without a rack the hold is 0, and the strict comparison frees the shell as soon as the clock
    // has moved past startTime. A weapon switch frees it at once, so it does not stay attached to
    // a weapon being put away.
    if (Time::time() - startTime > hold || (rack && rack->switching)) {
      transform().SetParent({}, true);
      if (RigidbodyComponent && PlayerRigidbodyComponent && FPSWalkerComponent &&
          FPSWalkerComponent->moving) {
        // The player's ground speed is added to the shell's own velocity, so it does not lag
        // behind a moving player. Vertical speed is dropped, so a jump does not throw it upward.
        Vector3 carry = PlayerRigidbodyComponent->velocity();
        carry.y = 0.0f;
        RigidbodyComponent->SetVelocity(RigidbodyComponent->velocity() + carry);
      }
      parentState = false;
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void ShellEjection::Update() {
  if (Time::time() > shellRemovalTime && OrbObjectPool::instance)
    OrbObjectPool::instance->RecyclePooledObj(RBPoolIndex,
                                              engine::Ref<engine::SceneObject>(gameObject()));
}

void ShellEjection::OnCollisionEnter(const engine::Collision&) {
  // An empty sound list returns before soundState is cleared.
  if (!soundState || shellSounds.empty()) return;
  const auto& clip = shellSounds[static_cast<std::size_t>(
      engine::Random::Range(0, static_cast<int>(shellSounds.size())))];
  PlayAudioAtPos::PlayClipAt(clip, transform().position(), 1.0f, 1.0f, 1.0f, 1.0f, 500.0f);
  soundState = false;
}
