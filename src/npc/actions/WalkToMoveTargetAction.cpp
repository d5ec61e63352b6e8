/*
 * Sends the agent to the move target on entry; Walk then does the per-frame ending checks under a
 * stuck rule supplied by its caller.
 */
#include "npc/actions/WalkToMoveTargetAction.h"

#include "engine/nav/NavMeshAgent.h"
#include "npc/actions/ActionSteps.h"

void WalkToMoveTargetAction::Enter() {
  NpcAction::Enter();
  Guarded(GameDataType::Self, m_SelfTran);
  ActionSteps::CacheAgent(m_SelfTran, m_NavMeshAgent);
  Guarded(GameDataType::MoveTarget, m_TargetTran);
  // Without a target no walk is ordered, and Walk can then finish only through the stuck rule.
  if (m_TargetTran) ActionSteps::WalkTo(m_NavMeshAgent.get(), m_TargetTran->position());
  m_MoveTime = 0.0f;
}

void WalkToMoveTargetAction::Walk(const StuckRule& rule) {
  if (ActionSteps::Stuck(rule, m_NavMeshAgent.get(), m_MoveTime)) Finish();
  if (m_SelfTran && m_TargetTran &&
      ActionSteps::Arrived(m_SelfTran->position(), m_TargetTran->position(), ActionSteps::kArrival))
    Finish();
}
