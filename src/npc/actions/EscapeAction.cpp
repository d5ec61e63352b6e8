#include "npc/actions/EscapeAction.h"

#include "engine/nav/NavMeshAgent.h"
#include "npc/actions/ActionSteps.h"

namespace {
constexpr StuckRule kStuck{0.2f, false, false};
}  // namespace

void EscapeAction::Enter() {
  NpcAction::Enter();
  Guarded(GameDataType::Self, m_SelfTran);
  if (!m_NavMeshAgent && m_SelfTran)
    m_NavMeshAgent = m_SelfTran->GetComponent<engine::NavMeshAgent>();
  Guarded(GameDataType::MoveTarget, m_TargetTran);
  if (m_NavMeshAgent && m_TargetTran) {
    m_NavMeshAgent->SetDestination(m_TargetTran->position());
    m_NavMeshAgent->SetIsStopped(false);
  }
  m_MoveTime = 0.0f;
}

void EscapeAction::Execute() {
  NpcAction::Execute();
  if (ActionSteps::Stuck(kStuck, m_NavMeshAgent.get(), m_MoveTime)) Finish();
  if (m_SelfTran && m_TargetTran &&
      ActionSteps::Arrived(m_SelfTran->position(), m_TargetTran->position(), ActionSteps::kArrival))
    Finish();
}
