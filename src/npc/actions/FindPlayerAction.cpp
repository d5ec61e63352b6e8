#include "npc/actions/FindPlayerAction.h"

#include "engine/nav/NavMeshAgent.h"
#include "npc/NpcPlayerLink.h"

void FindPlayerAction::Enter() {
  NpcAction::Enter();
  Guarded(GameDataType::Self, m_SelfTran);
  if (!m_NavMeshAgent && m_SelfTran)
    m_NavMeshAgent = m_SelfTran->GetComponent<engine::NavMeshAgent>();
  m_TargetTran = NpcPlayerLink::Transform();
  if (!m_NavMeshAgent) return;
  if (m_TargetTran) m_NavMeshAgent->SetDestination(m_TargetTran->position());
  m_NavMeshAgent->SetIsStopped(false);
}

void FindPlayerAction::Execute() {
  NpcAction::Execute();
  if (m_NavMeshAgent && m_TargetTran) m_NavMeshAgent->SetDestination(m_TargetTran->position());
}
