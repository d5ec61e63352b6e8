/*
 * Stops the agent in place on entry and reports itself finished from the first frame step on.
 */
#include "npc/actions/InfectedAction.h"

#include "engine/nav/NavMeshAgent.h"
#include "npc/actions/ActionSteps.h"

void InfectedAction::Enter() {
  NpcAction::Enter();
  ActionSteps::CacheAgent(TransformOrNone(GameDataType::Self), m_NavMeshAgent);
  ActionSteps::StopInPlace(m_NavMeshAgent.get());
}

void InfectedAction::Execute() {
  NpcAction::Execute();
  Finish();
}
