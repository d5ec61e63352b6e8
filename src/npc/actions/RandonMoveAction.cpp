#include "npc/actions/RandonMoveAction.h"

#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "npc/actions/ActionSteps.h"

namespace {
constexpr StuckRule kStuck{0.2f, false, false};
constexpr float kWanderRadius = 3.0f;
}  // namespace

void RandonMoveAction::Enter() {
  NpcAction::Enter();
  Guarded(GameDataType::Self, m_SelfTran);
  if (!m_NavMeshAgent && m_SelfTran)
    m_NavMeshAgent = m_SelfTran->GetComponent<engine::NavMeshAgent>();
  if (m_SelfTran) {
    m_TargetPos = ActionSteps::NavPoint(m_SelfTran->position() +
                                        engine::Random::insideUnitSphere() * kWanderRadius);
  }
  if (m_NavMeshAgent) {
    m_NavMeshAgent->SetDestination(m_TargetPos);
    m_NavMeshAgent->SetIsStopped(false);
  }
  m_MoveTime = 0.0f;
}

void RandonMoveAction::Execute() {
  NpcAction::Execute();
  if (ActionSteps::Stuck(kStuck, m_NavMeshAgent.get(), m_MoveTime)) Finish();
  if (m_SelfTran &&
      ActionSteps::Arrived(m_SelfTran->position(), m_TargetPos, ActionSteps::kArrival))
    Finish();
}
