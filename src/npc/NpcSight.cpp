// Sight, targets and facing of the NPC body.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameLayers.h"
#include "npc/AIConfig.h"
#include "npc/GameDataType.h"
#include "npc/Npc.h"
#include "npc/NpcPlayerLink.h"
#include "profile/MatchState.h"

using HxFramework::GameLayers;

using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kFleeSqrDistance = AIConfig::EscapeForPlayerDir * AIConfig::EscapeForPlayerDir;

Vector3 Lerp(Vector3 a, Vector3 b, float k) {
  return a + (b - a) * engine::Mathf::Clamp01(k * engine::Time::deltaTime());
}

// Where a character is aimed at: its eye height, less its own height scale for the player.
Vector3 AimPointOf(const Transform& target) {
  Vector3 point = target.position() + Vector3::up() * AIConfig::CharacterHight;
  if (target.gameObject().CompareTag("Player"))
    point = point + Vector3::down() * target.localScale().y;
  return point;
}

struct SightCandidate {
  float sqrDistance;
  std::size_t index;  // in the enemy list
};

bool FartherFirst(const SightCandidate& a, const SightCandidate& b) {
  return a.sqrDistance != b.sqrDistance ? a.sqrDistance > b.sqrDistance : a.index < b.index;
}

// Reused by every NPC's search, so the frame allocates nothing for it.
std::vector<SightCandidate>& SightCandidates() {
  static std::vector<SightCandidate> candidates;
  return candidates;
}

bool IsBusyForSight(ActionEnum label) {
  switch (label) {
    case ActionEnum::Shoot:
    case ActionEnum::MoveRunShoot:
    case ActionEnum::Reload:
    case ActionEnum::MoveReload:
    case ActionEnum::ThrowGrenades:
    case ActionEnum::SquatShoot:
    case ActionEnum::PveSniperShoot:
    case ActionEnum::EscapeForPlayer:
      return true;
    default:
      return false;
  }
}

// A frame's turn under a hundredth of a degree is left out: the easing towards a heading ends in
// endless slivers of turn, and each would mark the whole skeleton's pose stale. Each frame eases
// a share of what is left, so at 60 frames a second the body settles about 0.2 degrees short of
// its heading (more at higher frame rates).
constexpr float kLeastTurnSin = 1.7e-4f;

// `current` is a unit forward; `facing` is the heading eased towards, of any length.
bool IsVisibleTurn(Vector3 current, Vector3 facing) {
  if (facing.sqrMagnitude() <= 1e-10f) return false;
  const Vector3 unit = facing.normalized();
  return Vector3::Dot(current, unit) < 0.0f ||
         Vector3::Cross(current, unit).sqrMagnitude() > kLeastTurnSin * kLeastTurnSin;
}

}  // namespace

float Npc::SqrDistanceTo(const Transform& target) const {
  return (target.position() - transform().position()).sqrMagnitude();
}

bool Npc::CanSee(const Transform& target) const {
  const Vector3 eye = transform().position() + Vector3::up() * AIConfig::CharacterHight;
  const Vector3 aim =
      target.position() + Vector3::up() * (AIConfig::CharacterHight - target.localScale().y);
  return !engine::Physics::Linecast(eye, aim, GameLayers::WorldMask);
}

bool Npc::IsDeadTarget(const Transform& target) const {
  // The player carries no Npc: asking after it first spares a search of its many components.
  if (NpcPlayerLink::Transform().get() == &target) return NpcPlayerLink::IsDead();
  const Npc* npc = askedTargetNpc_.get();
  if (!npc || &npc->transform() != &target) {
    askedTargetNpc_ = target.gameObject().GetComponent<Npc>();
    npc = askedTargetNpc_.get();
  }
  return npc && npc->Hp() <= 0;
}

bool Npc::IsListed(const Transform& target, const LiveTransformList::List& enemies) const {
  if (listedAt_ < enemies.size() && enemies[listedAt_].get() == &target) return true;
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    if (enemies[i].get() != &target) continue;
    listedAt_ = i;
    return true;
  }
  return false;
}

const Ref<Transform>* Npc::SightAtkTarget() {
  Ref<Transform>* found = HeldTransform(atkTarget_);
  if (!found) return nullptr;
  Ref<Transform>& held = *found;
  const Transform* target = held.get();
  const auto enemies = m_EnemyList.lock();
  if (!target || !enemies || !IsListed(*target, *enemies)) {
    held = {};
    atkTargetLapsed_ = true;
    return nullptr;
  }
  return IsDeadTarget(*target) ? nullptr : &held;
}

void Npc::DropLapsedAtkTarget() {
  if (!atkTargetLapsed_) return;
  atkTargetLapsed_ = false;
  m_GameData->erase(GameDataKey(GameDataType::AtkTarget));
}

const Ref<Transform>* Npc::LiveAtkTarget() {
  const Ref<Transform>* live = SightAtkTarget();
  DropLapsedAtkTarget();
  return live;
}

bool Npc::HasAtkTarget() { return LiveAtkTarget() != nullptr; }

bool Npc::CanAtk() { return true; }

void Npc::FleeWhenClose(bool setTarget, Ref<Transform> target) {
  if (setTarget) SetAtkTarget(target);
  if (CurLabel() == ActionEnum::PveSniperAni) SendRemovePveSniperTip();
  SwitchTo(ActionEnum::EscapeForPlayer);
  m_FindEnemyTime = 1.0f;
}

void Npc::SetAtkEnemy() {
  if (!IsShootTarget || !m_NavMeshAgent || !m_NavMeshAgent->isOnNavMesh()) return;
  if (IsBusyForSight(CurLabel())) return;
  if (const Ref<Transform>* live = SightAtkTarget(); live && !IsFindPlayer()) {
    SwitchAtkEnemy(*live);
    return;
  }
  if (m_NavMeshAgent->isOnOffMeshLink()) return;

  Ref<Transform> kept;
  float keptSqr = -1.0f;
  if (const auto enemies = m_EnemyList.lock()) {
    const Transform* player = IsFindPlayer() ? NpcPlayerLink::Transform().get() : nullptr;
    std::vector<SightCandidate>& inRange = SightCandidates();
    inRange.clear();
    const Vector3 self = transform().position();
    for (std::size_t i = 0; i < enemies->size(); ++i) {
      const Transform* enemy = (*enemies)[i].get();
      if (!enemy || enemy == &transform()) continue;
      if (IsFindPlayer() && enemy != player) continue;
      const float sqr = (enemy->position() - self).sqrMagnitude();
      if (sqr <= m_Range) inRange.push_back({sqr, i});
    }
    // The farthest visible enemy, ties to the first listed: cast from the farthest down and stop
    // at the first clear line, so the nearer ones need no cast at all.
    std::sort(inRange.begin(), inRange.end(), FartherFirst);
    for (const SightCandidate& candidate : inRange) {
      const Ref<Transform>& enemy = (*enemies)[candidate.index];
      if (!CanSee(*enemy)) continue;
      kept = enemy;
      keptSqr = candidate.sqrDistance;
      listedAt_ = candidate.index;
      break;
    }
  }
  if (!kept) {
    m_FindEnemyTime = 0.0f;
    SetAtkTarget({});
    return;
  }

  m_FindEnemyTime += engine::Time::deltaTime();
  if (m_IsPve && keptSqr < kFleeSqrDistance) {
    FleeWhenClose(true, kept);
    return;
  }
  if (m_FindEnemyTime < 0.5f) return;
  SetAtkTarget(kept);
  if (IsPveSniper()) {
    // A sniper already in its pose keeps aiming; re-entering would restart the aim every frame.
    if (CurLabel() != ActionEnum::PveSniperAni) SwitchTo(ActionEnum::PveSniperAni);
    return;
  }
  if (!HasAtkTarget()) return;
  if (QM01::MatchState::Current().CurGameMode() == GameMode::Knife) {
    SwitchTo(ActionEnum::MoveToEnemy);
  } else if (CurLabel() == ActionEnum::HoldGrenadeMoveToHidePoint) {
    SwitchTo(ActionEnum::ThrowGrenades);
  } else {
    SwitchTo(engine::Random::Range(0, 100) < AIConfig::SquatRate ? ActionEnum::SquatShoot
                                                                 : ActionEnum::MoveRunShoot);
  }
}

void Npc::SwitchAtkEnemy(Ref<Transform> target) {
  Ref<Transform> first;
  if (const auto enemies = m_EnemyList.lock()) {
    for (const Ref<Transform>& enemy : *enemies) {
      if (!enemy || enemy.get() == &transform()) continue;
      if (SqrDistanceTo(*enemy) <= m_Range) {
        first = enemy;
        break;
      }
    }
  }
  // The sight line is cast last: the first in range is mostly the target itself.
  if (first && target && SqrDistanceTo(*target) > SqrDistanceTo(*first) && CanSee(*first)) {
    SetAtkTarget(first);
    target = first;
  }
  if (m_IsPve && target && SqrDistanceTo(*target) < kFleeSqrDistance) FleeWhenClose(false, {});
}

void Npc::SwitchForward() {
  if (CurLabel() == ActionEnum::Die || !m_NavMeshAgent || !m_NavMeshAgent->isOnNavMesh()) return;
  const Ref<Transform>* heldMoveTarget = HeldTransform(moveTarget_);
  const Transform* moveTarget = heldMoveTarget ? heldMoveTarget->get() : nullptr;

  Vector3 velocity = m_NavMeshAgent->velocity();
  m_NavMeshAgentForward = {velocity.x, 0.0f, velocity.z};
  const Vector3 self = transform().position();
  const bool escaping = CurLabel() == ActionEnum::Escape;

  const Ref<Transform>* target = SightAtkTarget();
  if (target && !escaping) {
    m_NavMeshAgent->angularSpeed = 0.0f;
    m_LookPos = *target;
    m_Forward = Lerp(m_Forward, AimPointOf(*m_LookPos) - self, 5.0f);
  }
  m_NavMeshAgent->angularSpeed = 0.0f;
  if (moveTarget && SqrDistanceTo(*moveTarget) <= 9.0f) {
    m_Forward = Lerp(m_Forward, moveTarget->forward(), 5.0f);
  } else if (m_LookPos && !escaping) {
    m_Forward = Lerp(m_Forward, m_LookPos->position() - self, 2.0f);
  } else if (m_NavMeshAgentForward.sqrMagnitude() < 1e-10f) {
    m_Forward = transform().forward();
  } else {
    m_Forward = Lerp(m_Forward, m_NavMeshAgentForward, 2.0f);
  }

  if (m_IKTarget) {
    const Vector3 unit = m_Forward.magnitude() < 1e-5f ? Vector3::zero() : m_Forward.normalized();
    m_IKTarget->SetPosition(self + unit * 5.0f + Vector3::up() * AIConfig::CharacterHight);
  }
  m_Forward.y = 0.0f;
  if (m_NavMeshAgent->isStopped() || velocity.sqrMagnitude() < 1e-10f)
    m_NavMeshAgentForward = m_Forward;
  if (m_Forward.sqrMagnitude() > 0.0f && m_NavMeshAgentForward.sqrMagnitude() > 0.0f &&
      Vector3::Angle(m_Forward, m_NavMeshAgentForward) > 90.0f) {
    m_NavMeshAgentForward = m_NavMeshAgentForward * -1.0f;
  }
  const Vector3 current = transform().forward();
  const Vector3 facing = Lerp(current, m_NavMeshAgentForward, 3.0f);
  if (IsVisibleTurn(current, facing))
    transform().SetRotation(engine::Quaternion::LookRotation(facing));
}

void Npc::OnTriggerEnter(engine::Collider& other) {
  if (!other.isTrigger) return;
  if (engine::Random::Range(0, 100) < AIConfig::SearchPointRate)
    m_LookPos = Ref<Transform>(other.transform());
}

void Npc::OnTriggerExit(engine::Collider& other) {
  if (other.isTrigger) m_LookPos = {};
}
