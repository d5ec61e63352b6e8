#include "npc/actions/EscapeAction.h"

#include "engine/nav/NavMeshAgent.h"
#include "npc/actions/ActionSteps.h"

namespace {
constexpr StuckRule kStuck{0.2f, false, false};
}  // namespace

void EscapeAction::Enter() {
  NpcAction::Enter();
  Guarded(GameDataType::Self, m_SelfTran);
  ActionSteps::CacheAgent(m_SelfTran, m_NavMeshAgent);
  Guarded(GameDataType::MoveTarget, m_TargetTran);
  if (m_TargetTran) ActionSteps::WalkTo(m_NavMeshAgent.get(), m_TargetTran->position());
  m_MoveTime = 0.0f;
}

void EscapeAction::Execute() {
  NpcAction::Execute();
  if (ActionSteps::Stuck(kStuck, m_NavMeshAgent.get(), m_MoveTime)) Finish();
  if (m_SelfTran && m_TargetTran &&
      ActionSteps::Arrived(m_SelfTran->position(), m_TargetTran->position(), ActionSteps::kArrival))
    Finish();
}
