/*
 * Renews the agent's destination each frame from the target's position, so a moving target is
 * followed. The target itself is read from the blackboard on entry only; a different one stored
 * there during the run is not taken up before the next entry.
 */
#include "npc/actions/MoveToEnemyAction.h"

#include "engine/nav/NavMeshAgent.h"
#include "npc/actions/ActionSteps.h"

namespace {
constexpr StuckRule kStuck{0.2f, true, false};
}  // namespace

void MoveToEnemyAction::Enter() {
  NpcAction::Enter();
  Guarded(GameDataType::Self, m_SelfTran);
  ActionSteps::CacheAgent(m_SelfTran, m_NavMeshAgent);
  Guarded(GameDataType::AtkTarget, m_TargetTran);
  if (m_NavMeshAgent) m_NavMeshAgent->SetIsStopped(false);
  m_MoveTime = 0.0f;
}

void MoveToEnemyAction::Execute() {
  NpcAction::Execute();
  if (!m_TargetTran || !m_NavMeshAgent || !m_NavMeshAgent->enabled()) {
    Finish();
    return;
  }
  const engine::Vector3 targetPos = m_TargetTran->position();
  m_NavMeshAgent->SetDestination(targetPos);
  if (ActionSteps::Stuck(kStuck, m_NavMeshAgent.get(), m_MoveTime)) Finish();
  if (m_SelfTran && ActionSteps::Arrived(m_SelfTran->position(), targetPos, ActionSteps::kArrival))
    Finish();
}
