#include "npc/actions/HoldGrenadeMoveToHidePointAction.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "npc/actions/ActionSteps.h"
#include "npc/actions/HandModels.h"

namespace {
constexpr StuckRule kStuck{0.2f, true, true};
}  // namespace

void HoldGrenadeMoveToHidePointAction::Enter() {
  NpcAction::Enter();
  Guarded(GameDataType::Self, m_SelfTran);
  ActionSteps::CacheAgent(m_SelfTran, m_NavMeshAgent);
  Guarded(GameDataType::MoveTarget, m_TargetTran);
  HandModels::Find(m_SelfTran, *_gameData, m_Grenade, m_EquipWeapon);
  if (m_TargetTran) ActionSteps::WalkTo(m_NavMeshAgent.get(), m_TargetTran->position());
  m_MoveTime = 0.0f;
  HandModels::Show(m_Grenade, true);
  HandModels::Show(m_EquipWeapon, false);
}

void HoldGrenadeMoveToHidePointAction::Execute() {
  NpcAction::Execute();
  if (ActionSteps::Stuck(kStuck, m_NavMeshAgent.get(), m_MoveTime)) Finish();
  if (m_SelfTran && m_TargetTran &&
      ActionSteps::Arrived(m_SelfTran->position(), m_TargetTran->position(), ActionSteps::kArrival))
    Finish();
}

void HoldGrenadeMoveToHidePointAction::Exit() {
  NpcAction::Exit();
  HandModels::Show(m_Grenade, false);
  HandModels::Show(m_EquipWeapon, true);
}
