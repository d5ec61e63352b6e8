#include "npc/actions/MoveToHidePointAction.h"

#include <algorithm>

#include "engine/nav/NavMeshAgent.h"
#include "match/GameManager.h"
#include "match/NpcManager.h"
#include "npc/actions/ActionSteps.h"

namespace {
constexpr StuckRule kStuck{1.0f, true, true};

bool IsAvoidPoint(const engine::Ref<engine::Transform>& point) {
  const std::shared_ptr<NpcManager>& manager = GameManager::Instance().NpcManager();
  if (!manager) return false;
  const auto& points = manager->AvoidPointList;
  return std::find(points.begin(), points.end(), point) != points.end();
}
}  // namespace

void MoveToHidePointAction::Enter() {
  NpcAction::Enter();
  Guarded(GameDataType::Self, m_SelfTran);
  ActionSteps::CacheAgent(m_SelfTran, m_NavMeshAgent);
  Guarded(GameDataType::MoveTarget, m_TargetTran);
  if (m_TargetTran) ActionSteps::WalkTo(m_NavMeshAgent.get(), m_TargetTran->position());
  m_MoveTime = 0.0f;
}

void MoveToHidePointAction::Execute() {
  NpcAction::Execute();
  if (ActionSteps::Stuck(kStuck, m_NavMeshAgent.get(), m_MoveTime)) Finish();
  if (m_SelfTran && m_TargetTran &&
      ActionSteps::Arrived(m_SelfTran->position(), m_TargetTran->position(), ActionSteps::kArrival))
    Finish();
  if (!IsAvoidPoint(m_TargetTran)) Finish();
}
