#include "npc/actions/InfectedAction.h"

#include "engine/nav/NavMeshAgent.h"
#include "npc/actions/ActionSteps.h"

void InfectedAction::Enter() {
  NpcAction::Enter();
  if (!m_NavMeshAgent) {
    if (const engine::Ref<engine::Transform> self = TransformOrNone(GameDataType::Self))
      m_NavMeshAgent = self->GetComponent<engine::NavMeshAgent>();
  }
  ActionSteps::StopInPlace(m_NavMeshAgent.get());
}

void InfectedAction::Execute() {
  NpcAction::Execute();
  Finish();
}
