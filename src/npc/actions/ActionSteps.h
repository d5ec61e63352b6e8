#pragma once
#include <string>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "npc/NpcCamp.h"

namespace engine {
class Animator;
class AudioSource;
class NavMeshAgent;
}  // namespace engine

// How a moving action decides that its agent is stuck: the squared speed below which it counts
// as stuck, whether crossing a link restarts the clock, and whether the clock runs only while
// the agent moves.
struct StuckRule {
  float threshold = 0.2f;
  bool linksReset = false;
  bool onlyWhileMoving = false;
};

// A shot's damage after the mode's accuracy rule, and the scatter that goes with it.
struct ScaledDamage {
  int damage = 1;
  float shootSphere = 1.0f;
};

// The steps the NPC actions share.
class ActionSteps {
 public:
  static constexpr float kArrival = 2.0f;
  static constexpr float kOwnCampDeviation = 0.6f;

  // The NPC's agent, looked up only while none is cached: once per NPC.
  static void CacheAgent(const engine::Ref<engine::Transform>& self,
                         engine::Ref<engine::NavMeshAgent>& agent);
  // Brakes the agent where it stands.
  static void StopInPlace(engine::NavMeshAgent* agent);
  // Gives the agent its destination and sets it going.
  static void WalkTo(engine::NavMeshAgent* agent, engine::Vector3 destination);
  // Normalised, or zero for a vector too short to have a direction.
  static engine::Vector3 Direction(engine::Vector3 v);
  // The upper-body layer's current state; empty without an animator.
  static engine::AnimatorStateInfo UpperState(const engine::Ref<engine::Animator>& animator);
  // The reload state has played to its end.
  static bool ReloadDone(const engine::Ref<engine::Animator>& animator);
  // A random length of a shooting or striking bout.
  static float ShootTime();
  // One frame of the stuck clock; true when the agent has stalled.
  static bool Stuck(const StuckRule& rule, const engine::NavMeshAgent* agent, float& moveTime);
  static bool Arrived(engine::Vector3 self, engine::Vector3 reference, float threshold);
  // The sight line between the two characters' eyes crosses cover.
  static bool LineBlocked(const engine::Transform& self, const engine::Transform& target);
  // Where a character is aimed at: eye height, less the player's own height scale.
  static engine::Vector3 AimPoint(const engine::Transform& target);
  // The walkable point nearest to the candidate; the candidate itself when none is near.
  static engine::Vector3 NavPoint(engine::Vector3 candidate);
  // A spot within 3 units of `self`, pushed out to 8 units from the target on its front side.
  static engine::Vector3 EvasiveCandidate(engine::Vector3 self, const engine::Transform* target);
  // Loudness falling to 0 at `range` from the main camera.
  static float CameraVolume(engine::Vector3 position, float range);
  // The clip "Weapon/<name>" once on the source, unless it would be silent.
  static void PlayWeaponSound(const engine::Ref<engine::AudioSource>& source,
                              const std::string& soundName, float volume);
  // Float damage to an integer by truncation; 1 when not finite or not positive.
  static int ToDamage(float value);
  // A gun's shot damage under the running mode's accuracy rule, for a shooter of that camp.
  static ScaledDamage ModeDamage(int damage, NpcCamp camp);
  // The knife's strike damage under the same rule, without caps.
  static int KnifeDamage(NpcCamp camp);
};
