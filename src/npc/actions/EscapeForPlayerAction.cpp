#include "npc/actions/EscapeForPlayerAction.h"

#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "npc/actions/ActionSteps.h"

namespace {
constexpr StuckRule kStuck{0.2f, false, false};
constexpr float kArrival = 0.25f;
constexpr float kFleeDistance = 5.0f;
constexpr float kUnitLength = 0.00001f;
}  // namespace

void EscapeForPlayerAction::Enter() {
  NpcAction::Enter();
  Guarded(GameDataType::Self, m_SelfTran);
  if (!m_NavMeshAgent && m_SelfTran)
    m_NavMeshAgent = m_SelfTran->GetComponent<engine::NavMeshAgent>();
  if (!m_SelfTran) return;
  engine::Vector3 candidate = m_SelfTran->position() + engine::Random::insideUnitSphere();
  m_TargetTran = TransformOrNone(GameDataType::AtkTarget);
  if (m_TargetTran) {
    const engine::Vector3 away = candidate - m_TargetTran->position();
    if (away.sqrMagnitude() < kFleeDistance * kFleeDistance) {
      const engine::Vector3 direction =
          away.magnitude() > kUnitLength ? away / away.magnitude() : engine::Vector3::zero();
      candidate = m_TargetTran->position() + direction * kFleeDistance;
    }
  }
  m_TargetPos = ActionSteps::NavPoint(candidate);
  if (m_NavMeshAgent) {
    m_NavMeshAgent->SetDestination(m_TargetPos);
    m_NavMeshAgent->SetIsStopped(false);
  }
  m_MoveTime = 0.0f;
}

void EscapeForPlayerAction::Execute() {
  NpcAction::Execute();
  if (ActionSteps::Stuck(kStuck, m_NavMeshAgent.get(), m_MoveTime)) Finish();
  if (m_SelfTran && ActionSteps::Arrived(m_SelfTran->position(), m_TargetPos, kArrival)) Finish();
}
