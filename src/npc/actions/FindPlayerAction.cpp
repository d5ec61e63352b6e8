/*
 * The player's transform is fetched once on entry, and its position goes to the agent there and
 * again each frame, so a moving player is followed; without a player or an agent no destination is
 * set.
 */
#include "npc/actions/FindPlayerAction.h"

#include "engine/nav/NavMeshAgent.h"
#include "npc/NpcPlayerLink.h"
#include "npc/actions/ActionSteps.h"

void FindPlayerAction::Enter() {
  NpcAction::Enter();
  Guarded(GameDataType::Self, m_SelfTran);
  ActionSteps::CacheAgent(m_SelfTran, m_NavMeshAgent);
  m_TargetTran = NpcPlayerLink::Transform();
  if (!m_NavMeshAgent) return;
  if (m_TargetTran) m_NavMeshAgent->SetDestination(m_TargetTran->position());
  m_NavMeshAgent->SetIsStopped(false);
}

void FindPlayerAction::Execute() {
  NpcAction::Execute();
  if (m_NavMeshAgent && m_TargetTran) m_NavMeshAgent->SetDestination(m_TargetTran->position());
}
