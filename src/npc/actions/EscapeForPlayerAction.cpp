/*
 * Picks a nearby point at least 5 units from the attack target before the mesh search, walks
 * there, and finishes on arrival or when stuck.
 */
#include "npc/actions/EscapeForPlayerAction.h"

#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "npc/actions/ActionSteps.h"

namespace {
constexpr StuckRule kStuck{0.2f, false, false};
// Squared, so arrival means within half a unit.
constexpr float kArrival = 0.25f;
constexpr float kFleeDistance = 5.0f;
}  // namespace

void EscapeForPlayerAction::Enter() {
  NpcAction::Enter();
  Guarded(GameDataType::Self, m_SelfTran);
  ActionSteps::CacheAgent(m_SelfTran, m_NavMeshAgent);
  if (!m_SelfTran) return;
  engine::Vector3 candidate = m_SelfTran->position() + engine::Random::insideUnitSphere();
  m_TargetTran = TransformOrNone(GameDataType::AtkTarget);
  if (m_TargetTran) {
    const engine::Vector3 away = candidate - m_TargetTran->position();
    if (away.sqrMagnitude() < kFleeDistance * kFleeDistance) {
      // A draw 2 units from the target is moved out along the same line to 5.
      candidate = m_TargetTran->position() + ActionSteps::Direction(away) * kFleeDistance;
    }
  }
  m_TargetPos = ActionSteps::NavPoint(candidate);
  ActionSteps::WalkTo(m_NavMeshAgent.get(), m_TargetPos);
  // A clock left from an earlier run would report the agent stuck before it picks up speed.
  m_MoveTime = 0.0f;
}

void EscapeForPlayerAction::Execute() {
  NpcAction::Execute();
  if (ActionSteps::Stuck(kStuck, m_NavMeshAgent.get(), m_MoveTime)) Finish();
  if (m_SelfTran && ActionSteps::Arrived(m_SelfTran->position(), m_TargetPos, kArrival)) Finish();
}
