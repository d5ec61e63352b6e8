/*
 * Picks a walkable point near the NPC on entry, then checks each frame whether the walk has
 * stalled or arrived.
 */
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
  ActionSteps::CacheAgent(m_SelfTran, m_NavMeshAgent);
  if (m_SelfTran) {
    // The offset comes from a sphere, so it can point up or down; NavPoint turns the sum into the
    // walk's goal.
    m_TargetPos = ActionSteps::NavPoint(m_SelfTran->position() +
                                        engine::Random::insideUnitSphere() * kWanderRadius);
  }
  ActionSteps::WalkTo(m_NavMeshAgent.get(), m_TargetPos);
  m_MoveTime = 0.0f;
}

void RandonMoveAction::Execute() {
  NpcAction::Execute();
  if (ActionSteps::Stuck(kStuck, m_NavMeshAgent.get(), m_MoveTime)) Finish();
  if (m_SelfTran &&
      ActionSteps::Arrived(m_SelfTran->position(), m_TargetPos, ActionSteps::kArrival))
    Finish();
}
