/*
 * Walks to the transform stored as the move target and equips a randomly chosen gun once close
 * enough. The destination is set once, on entry.
 */
#include "npc/actions/PickUpWeaponsAction.h"

#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "npc/Npc.h"
#include "npc/actions/ActionSteps.h"

namespace {
constexpr float kReach = 2.0f;
constexpr int kSniperChance = 30;
constexpr float kDamageRatio = 0.65f;
}  // namespace

void PickUpWeaponsAction::Enter() {
  NpcAction::Enter();
  Guarded(GameDataType::Self, m_SelfTran);
  ActionSteps::CacheAgent(m_SelfTran, m_NavMeshAgent);
  Guarded(GameDataType::MoveTarget, m_TargetTran);
  // Nothing laid within reach: the bot goes on with what it holds.
  if (!m_TargetTran) {
    Finish();
    return;
  }
  if (!m_NavMeshAgent) return;
  m_NavMeshAgent->SetDestination(m_TargetTran->position());
  m_NavMeshAgent->SetIsStopped(false);
}

void PickUpWeaponsAction::Execute() {
  NpcAction::Execute();
  if (!m_SelfTran || !m_TargetTran) return;
  engine::Vector3 gap = m_TargetTran->position() - m_SelfTran->position();
  // Height is left out, so a weapon on a step or slope still counts as reached.
  gap.y = 0.0f;
  // kReach is held against the squared gap, so it means about 1.41 units: offsets of 1 and 0.9
  // give 1.81 and count as reached.
  if (gap.sqrMagnitude() >= kReach) return;
  const NpcWeapon weapon =
      engine::Random::Range(0, 100) < kSniperChance ? NpcWeapon::AWM : NpcWeapon::AKMS;
  if (const engine::Ref<Npc> body = m_SelfTran->GetComponent<Npc>())
    body->SetEquipWeapon(weapon, kDamageRatio);
  // The action finishes here even when no Npc body was found to equip.
  Finish();
}
