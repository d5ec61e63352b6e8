/*
 * Holds the stateless steps that NPC actions build on: steering and stopping the agent, detecting
 * arrival or a stall, choosing points on the mesh, sight and aim, sound and damage. State such as
 * the cached agent and the stuck clock belongs to the calling action and is passed in by
 * reference. The damage steps read the running mode from MatchState on each call, so their results
 * follow a mode change at once.
 */
#include "npc/actions/ActionSteps.h"

#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameLayers.h"
#include "npc/AIConfig.h"
#include "npc/NpcPlayerLink.h"
#include "profile/MatchState.h"

using HxFramework::GameLayers;

using engine::Vector3;

namespace {

constexpr int kWalkableMask = 1;
constexpr float kNavSearch = 100.0f;
// A first search this far: a wide search visits most of a map's mesh.
constexpr float kNearNavSearch = 5.0f;
// Below the near search's reach by more than any rounding of the distances compared.
constexpr float kNearNavTrusted = kNearNavSearch * 0.99f;
constexpr float kEvasiveRadius = 3.0f;
constexpr float kEvasiveDistance = 8.0f;
constexpr float kUnitLength = 0.00001f;

bool IsCampMode(GameMode mode) {
  return mode == GameMode::Team || mode == GameMode::Knife || mode == GameMode::Sniper ||
         mode == GameMode::Annihilate;
}

bool IsSoloMode(GameMode mode) {
  return mode == GameMode::Personal || mode == GameMode::BattleGrounds;
}

// The camp modes forgive NPCs of the player's own side; the divisor is theirs.
float CampDeviation(NpcCamp camp) {
  return camp == NpcPlayerLink::Camp() ? ActionSteps::kOwnCampDeviation
                                       : AIConfig::ShootDeviation();
}

}  // namespace

void ActionSteps::CacheAgent(const engine::Ref<engine::Transform>& self,
                             engine::Ref<engine::NavMeshAgent>& agent) {
  if (!agent && self) agent = self->GetComponent<engine::NavMeshAgent>();
}

// Clearing the stopped flag matters after StopInPlace, which leaves it set; a new destination
// alone would not release the agent.
void ActionSteps::WalkTo(engine::NavMeshAgent* agent, Vector3 destination) {
  if (!agent) return;
  agent->SetDestination(destination);
  agent->SetIsStopped(false);
}

Vector3 ActionSteps::Direction(Vector3 v) {
  return v.magnitude() > kUnitLength ? v / v.magnitude() : Vector3::zero();
}

void ActionSteps::StopInPlace(engine::NavMeshAgent* agent) {
  if (!agent) return;
  agent->SetVelocity(Vector3::zero());
  agent->SetIsStopped(true);
}

engine::AnimatorStateInfo ActionSteps::UpperState(const engine::Ref<engine::Animator>& animator) {
  if (!animator) return {};
  return animator->GetCurrentAnimatorStateInfo(AIConfig::UpAvatarMask);
}

bool ActionSteps::ReloadDone(const engine::Ref<engine::Animator>& animator) {
  const engine::AnimatorStateInfo state = UpperState(animator);
  return state.IsName("ReloadTree") && state.normalizedTime >= 1.0f;
}

float ActionSteps::ShootTime() {
  return engine::Random::Range(AIConfig::MinShootTime, AIConfig::MaxShootTime);
}

// The clock gives the agent half a second to pick up speed. It is not reset by movement, so after
// that a single slow frame counts as stuck, and callers must zero moveTime when they start a new
// walk. The threshold is a squared speed: with 0.2, a speed of 0.4 gives 0.16 and is stuck, while
// 0.5 gives 0.25 and is not.
bool ActionSteps::Stuck(const StuckRule& rule, const engine::NavMeshAgent* agent, float& moveTime) {
  if (!agent) return false;
  const float sqrSpeed = agent->velocity().sqrMagnitude();
  bool stuck = false;
  if (rule.linksReset && agent->isOnOffMeshLink()) {
    moveTime = 0.0f;
  } else if (moveTime >= 0.5f && sqrSpeed < rule.threshold) {
    stuck = true;
  }
  // With onlyWhileMoving the clock holds at zero speed, so an agent that has not set off yet uses
  // up none of its half second.
  if (!rule.onlyWhileMoving || sqrSpeed > 0.0f) moveTime += engine::Time::deltaTime();
  return stuck;
}

// The threshold is a squared distance: kArrival = 2 means about 1.41 units.
bool ActionSteps::Arrived(Vector3 self, Vector3 reference, float threshold) {
  return (self - reference).sqrMagnitude() < threshold;
}

bool ActionSteps::LineBlocked(const engine::Transform& self, const engine::Transform& target) {
  const Vector3 eye = self.position() + Vector3::up() * AIConfig::CharacterHight;
  const Vector3 aim =
      target.position() + Vector3::up() * (AIConfig::CharacterHight - target.localScale().y);
  // Only layers in WorldMask can block the line; a character on a layer outside it does not.
  return engine::Physics::Linecast(eye, aim, GameLayers::WorldMask);
}

Vector3 ActionSteps::AimPoint(const engine::Transform& target) {
  Vector3 point = target.position();
  if (target.gameObject().CompareTag("Player"))
    point = point + Vector3::down() * target.localScale().y;
  return point + Vector3::up() * AIConfig::CharacterHight;
}

// The wide search keeps, of the polygons its box touches, the point nearest to the candidate,
// ties to the first touched. Every point outside the near box lies farther than the near reach,
// and the polygons the near box touches come in the same order in the wide one; so a nearest
// point found well within the near reach is the wide search's answer too.
Vector3 ActionSteps::NavPoint(Vector3 candidate) {
  engine::NavMeshHit hit;
  // A hit at 3 units is returned at once; one at 4.97 is past the 4.95 limit and goes to the wide
  // search.
  if (engine::NavMesh::SamplePosition(candidate, hit, kNearNavSearch, kWalkableMask) &&
      hit.distance < kNearNavTrusted) {
    return hit.position;
  }
  if (!engine::NavMesh::SamplePosition(candidate, hit, kNavSearch, kWalkableMask)) return candidate;
  return hit.position;
}

Vector3 ActionSteps::EvasiveCandidate(Vector3 self, const engine::Transform* target) {
  const Vector3 candidate = self + engine::Random::insideUnitSphere() * kEvasiveRadius;
  if (!target) return candidate;
  Vector3 away = candidate - target->position();
  // Mirrors a spot behind the target to its front. With the target at the origin facing +z, a draw
  // at z = -4 becomes z = 4 and is then pushed out to z = 8, while a draw at z = -9 is returned
  // unmirrored.
  if (Vector3::Dot(away, target->forward()) < 0.0f) away = away * -1.0f;
  if (away.sqrMagnitude() < kEvasiveDistance * kEvasiveDistance)
    return target->position() + Direction(away) * kEvasiveDistance;
  // Far enough already: used as drawn, even when it lay behind the target.
  return candidate;
}

float ActionSteps::CameraVolume(Vector3 position, float range) {
  const engine::Ref<engine::Camera> camera = engine::Camera::main();
  if (!camera) return 1.0f;
  // Linear: at range 40, a camera 10 units away gives 0.75. Beyond the range the result is
  // negative, which PlayWeaponSound treats as silent. The range must not be zero.
  return (range - Vector3::Distance(position, camera->transform().position())) / range;
}

void ActionSteps::PlayWeaponSound(const engine::Ref<engine::AudioSource>& source,
                                  const std::string& soundName, float volume) {
  if (!source || volume <= 0.0f) return;
  source->PlayOneShot(QM01::MatchState::Current().GetSound("Weapon/" + soundName), volume);
}

int ActionSteps::ToDamage(float value) {
  if (!std::isfinite(value)) return 1;
  const float truncated = std::trunc(value);
  if (truncated <= 0.0f) return 1;
  // Tested before the cast, because converting a float outside int's range is undefined behaviour.
  // The int maximum rounds up to 2^31 as a float, so >= catches the first value that doesn't fit.
  if (truncated >= static_cast<float>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  return static_cast<int>(truncated);
}

// A smaller deviation means both more damage and less scatter, as it divides the one and is
// returned as the other. Modes in neither group keep the damage, raised to at least 1, with a
// scatter of 1.
ScaledDamage ActionSteps::ModeDamage(int damage, NpcCamp camp) {
  const GameMode mode = QM01::MatchState::Current().CurGameMode();
  const float d = static_cast<float>(damage);
  if (IsCampMode(mode)) {
    const float deviation = CampDeviation(camp);
    int scaled = ToDamage(d / deviation);
    // Only weak shots are capped: at deviation 0.5, damage 29 scales to 58 and is cut to 50, while
    // 30 scales to 60 and stays.
    if (scaled > 50 && damage < 30) scaled = 50;
    return {scaled, deviation};
  }
  if (IsSoloMode(mode)) {
    const float deviation = AIConfig::ShootDeviation();
    const int scaled = ToDamage(d / deviation * 0.5f);
    // Half damage with a low ceiling: 20 at deviation 0.5 gives 20, cut to 15.
    return {std::min(scaled, damage < 3 ? 5 : 15), deviation};
  }
  return {damage > 0 ? damage : 1, 1.0f};
}

int ActionSteps::KnifeDamage(NpcCamp camp) {
  const GameMode mode = QM01::MatchState::Current().CurGameMode();
  if (!IsCampMode(mode)) return 50;
  // Against the own-camp divisor of 0.6 this gives 83.
  return ToDamage(50.0f / CampDeviation(camp));
}
