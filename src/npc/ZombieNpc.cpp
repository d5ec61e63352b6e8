/*
 * Drives a zombie NPC through per-frame steps that depend on its current action label. Update runs
 * the base NPC step, then the groans and the buff cycle, while SwitchAni and SwitchForward turn
 * the label into animations, speed and facing. SetAtkEnemy picks a target and SwitchAtkEnemy may
 * trade it for a closer one; the attack facing and CanAtk read the result. Start chooses the buff
 * from zombieID, so the id has to be set before Start runs.
 */
#include "npc/ZombieNpc.h"

#include "engine/anim/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIConfig.h"

ENGINE_COMPONENT(ZombieNpc)

using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kBaseSpeedRatio = 0.65f;
constexpr float kBuffSpeedRatio = 0.8f;
constexpr float kBuffInterval = 30.0f;

// Moves a towards b by k times the frame time, clamped to 1 so that a long frame can't overshoot.
// With k = 5 and a 0.02 s frame it covers a tenth of the gap.
Vector3 Lerp(Vector3 a, Vector3 b, float k) {
  return a + (b - a) * engine::Mathf::Clamp01(k * engine::Time::deltaTime());
}

struct ZombieAni {
  const char* up;
  const char* down;
};

ZombieAni AniOf(ActionEnum label) {
  switch (label) {
    case ActionEnum::Idle:
    case ActionEnum::PveSniperAni:
      return {"Idle", "Stand"};
    case ActionEnum::MoveToHidePoint:
    case ActionEnum::RandonMove:
    case ActionEnum::FindPlayer:
    case ActionEnum::Escape:
    case ActionEnum::EscapeForPlayer:
    case ActionEnum::MoveToEnemy:
      return {"Idle", "Move"};
    case ActionEnum::Shoot:
    case ActionEnum::PveSniperShoot:
    case ActionEnum::ZombieAtk:
      return {"Shoot", "Stand"};
    case ActionEnum::MoveRunShoot:
      return {"Shoot", "Move"};
    case ActionEnum::Reload:
      return {"Reload", "Stand"};
    case ActionEnum::MoveReload:
      return {"Reload", "Move"};
    case ActionEnum::SquatIdle:
      return {"Idle", "Squat"};
    case ActionEnum::SquatShoot:
      return {"Shoot", "Squat"};
    default:
      // Labels without a case, Die among them, give null names, and SwitchAni then leaves the
      // playing animations alone.
      return {nullptr, nullptr};
  }
}

}  // namespace

void ZombieNpc::Awake() {
  MakeActionManager();
  m_NavMeshAgent = GetComponent<engine::NavMeshAgent>();
  m_Animator = GetComponent<engine::Animator>();
}

void ZombieNpc::Start() {
  // The first wait is 10 to just under 30 s, drawn in tenths, which spreads the buffs of zombies
  // that start together.
  m_BuffCd = static_cast<float>(engine::Random::Range(100, 300)) / 10.0f;
  m_BuffMaxTime = HasBloodBuff() ? 4.0f : 8.0f;
  m_BuffTime = m_BuffMaxTime;
  m_BuffEf = transform().Find(HasBloodBuff() ? "ZombieBloodBuff" : "ZombieMoveBuff");
  speedRatio = kBaseSpeedRatio;
}

void ZombieNpc::Update() {
  Npc::Update();
  // Without this return BuffStep could show the effect again after Die has hidden it.
  if (CurLabel() == ActionEnum::Die) return;
  GroanStep();
  BuffStep();
  if (m_Animator) m_Animator->SetFloat("AtkIndex", atkIndex);
}

void ZombieNpc::GroanStep() {
  m_GroanCd -= engine::Time::deltaTime();
  if (m_GroanCd > 0.0f) return;
  PlayDistanceSound("ZombieGroan0" + std::to_string(engine::Random::Range(0, 3)), 40.0f);
  m_GroanCd = static_cast<float>(engine::Random::Range(50, 150)) / 10.0f;
}

void ZombieNpc::BuffStep() {
  const float dt = engine::Time::deltaTime();
  if (m_BuffCd > 0.0f) {
    if (m_BuffEf) m_BuffEf->gameObject().SetActive(false);
    m_BuffCd -= dt;
  } else if (m_BuffTime > 0.0f) {
    m_BuffTime -= dt;
    if (m_BuffEf) m_BuffEf->gameObject().SetActive(true);
    if (HasBloodBuff()) {
      isInvincible = true;
    } else {
      speedRatio = kBuffSpeedRatio;
    }
  } else {
    // Both timers have run out, so the buff ends and the next cycle is loaded: 30 s of waiting,
    // then 4 s of buff for kind 1 or 8 s for the others. The effect is hidden a frame later, by
    // the cooldown branch.
    m_BuffCd = kBuffInterval;
    m_BuffTime = m_BuffMaxTime;
    if (HasBloodBuff()) {
      isInvincible = false;
    } else {
      speedRatio = kBaseSpeedRatio;
    }
  }
}

void ZombieNpc::SwitchAni() {
  ActionManager& manager = GetActionManager();
  // The flag is a one-shot request, cleared at the end, so the animations are set once per request
  // and not on each call.
  if (!manager.SwitchAni) return;
  const ActionEnum label = CurLabel();
  const bool configured = label == ActionEnum::MoveRunShoot || label == ActionEnum::MoveReload ||
                          label == ActionEnum::SquatIdle;
  MoveSpeed = configured ? AIConfig::MoveSpeed() : 3.5f;
  m_Speed = MoveSpeed / 3.5f;
  const ZombieAni ani = AniOf(label);
  if (ani.up) {
    SwitchUpAni(ani.up);
    SwitchDownAni(ani.down);
  }
  manager.SwitchAni = false;
}

void ZombieNpc::SwitchForward() {
  if (!m_NavMeshAgent) return;
  if (CurLabel() == ActionEnum::ZombieAtk) {
    m_NavMeshAgent->angularSpeed = 0.0f;
    m_LookPos = GetAtkTarget();
    if (!m_LookPos) return;
    Vector3 aim = m_LookPos->position() + Vector3::up() * AIConfig::CharacterHight;
    if (m_LookPos->gameObject().CompareTag("Player"))
      aim = aim + Vector3::down() * m_LookPos->localScale().y;
    // The offset to the target is not normalised, so a distant target turns the zombie faster than
    // a near one.
    const Vector3 facing = Lerp(transform().forward(), aim - transform().position(), 5.0f);
    if (facing.sqrMagnitude() > 1e-10f)
      transform().SetRotation(engine::Quaternion::LookRotation(facing));
    return;
  }
  const Vector3 velocity = m_NavMeshAgent->velocity();
  m_NavMeshAgentForward = {velocity.x, 0.0f, velocity.z};
  // At zero velocity this only shortens the forward vector, so a standing zombie keeps its facing.
  // A frame of a third of a second or more would shrink it to zero, which has no direction to look
  // in; the length test below catches that.
  const Vector3 facing = Lerp(transform().forward(), m_NavMeshAgentForward, 3.0f);
  if (facing.sqrMagnitude() > 1e-10f)
    transform().SetRotation(engine::Quaternion::LookRotation(facing));
}

void ZombieNpc::SetAtkEnemy() {
  if (m_SearchEmenyCd > 0.0f || CurLabel() == ActionEnum::MoveToEnemy) {
    m_SearchEmenyCd -= engine::Time::deltaTime();
    return;
  }
  // A live target is kept or traded on each call, since this path sets no cooldown.
  if (const Ref<Transform>* live = LiveAtkTarget()) {
    SwitchAtkEnemy(*live);
    return;
  }
  const auto enemies = m_EnemyList.lock();
  if ((m_NavMeshAgent && m_NavMeshAgent->isOnOffMeshLink()) || !enemies || enemies->empty()) return;
  const int index = engine::Random::Range(0, static_cast<int>(enemies->size()));
  if (Ref<Transform> pick = (*enemies)[static_cast<std::size_t>(index)]) {
    // Stored before the switch, so an action that reads the target on entry finds the new one.
    SetAtkTarget(pick);
    SwitchTo(ActionEnum::MoveToEnemy);
  }
  m_SearchEmenyCd = 0.02f;
}

void ZombieNpc::SwitchAtkEnemy(Ref<Transform> target) {
  const auto enemies = m_EnemyList.lock();
  if (!enemies) return;
  Ref<Transform> first;
  // Takes the first enemy in list order that is in range, not the nearest. If that one is hidden
  // or no closer than the current target, nothing changes and no other is tried.
  for (const Ref<Transform>& enemy : *enemies) {
    if (enemy && SqrDistanceTo(*enemy) <= m_Range) {
      first = enemy;
      break;
    }
  }
  if (first && CanSee(*first) && target && SqrDistanceTo(*target) > SqrDistanceTo(*first))
    SetAtkTarget(first);
}

bool ZombieNpc::CanAtk() {
  Ref<Transform> target = GetAtkTarget();
  // Squared distance: 1.9 units gives 3.61 and passes, 2.1 gives 4.41 and fails.
  return target && SqrDistanceTo(*target) <= 4.0f;
}

void ZombieNpc::Die(Vector3 StrikeDir, Ref<engine::Rigidbody> hitBody) {
  SwitchTo(ActionEnum::Die);
  ApplyRagdoll();
  if (IsPveSniper()) SendRemovePveSniperTip();
  PlayDistanceSound("ZombieDeath0" + std::to_string(engine::Random::Range(0, 3)), 40.0f);
  RemoveFromRadar();
  if (m_BuffEf) m_BuffEf->gameObject().SetActive(false);
  if (hitBody) hitBody->AddForce(StrikeDir * 80.0f, engine::ForceMode::Impulse);
}
