/*
 * Stops the dead NPC's agent on entry, then counts the wait down by frame time until the action
 * can finish.
 */
#include "npc/actions/DieAction.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "npc/actions/ActionSteps.h"

void DieAction::Enter() {
  NpcAction::Enter();
  ActionSteps::CacheAgent(TransformOrNone(GameDataType::Self), m_NavMeshAgent);
  // A ragdolled body off the mesh is left alone.
  if (m_NavMeshAgent && m_NavMeshAgent->isOnNavMesh())
    ActionSteps::StopInPlace(m_NavMeshAgent.get());
}

void DieAction::Execute() {
  NpcAction::Execute();
  m_WaitTime -= engine::Time::deltaTime();
  // The wait is not reset here, so a further Execute would call Finish again.
  if (m_WaitTime <= 0.0f) Finish();
}
