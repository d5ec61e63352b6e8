/*
 * Joins an evasive run to the shared gun steps. Entry sets the destination, the shot reference and
 * the scaled damage; each frame reads the target again, tests the run for its end, then checks
 * sight and fires.
 */
#include "npc/actions/MoveRunShootAction.h"

#include "engine/nav/NavMeshAgent.h"
#include "npc/actions/ActionSteps.h"

namespace {
constexpr StuckRule kStuck{0.2f, true, false};
}  // namespace

void MoveRunShootAction::Enter() {
  GunAction::Enter();
  ReadSelf();
  ReadShot();
  ActionSteps::CacheAgent(m_SelfTran, m_NavMeshAgent);
  FindMuzzleFlash();
  if (m_SelfTran) {
    const engine::Ref<engine::Transform> target = TransformOrNone(GameDataType::AtkTarget);
    m_TargetPos =
        ActionSteps::NavPoint(ActionSteps::EvasiveCandidate(m_SelfTran->position(), target.get()));
    ActionSteps::WalkTo(m_NavMeshAgent.get(), m_TargetPos);
  }
  // Starting from the current loop position delays the first shot by a tenth of a loop: entering
  // at 2.35 allows it from 2.45.
  m_ShootNormalizedTime = ActionSteps::UpperState(m_Animator).normalizedTime;
  m_MoveTime = 0.0f;
  ScaleDamage();
}

void MoveRunShootAction::Execute() {
  GunAction::Execute();
  const engine::Ref<engine::Transform>* held = HeldAtkTarget();
  if (!held) {
    Finish();
    return;
  }
  m_TargetTran = *held;
  // Being stuck or arriving only raises the flag, so the sight check and a due shot still happen
  // in that frame.
  if (ActionSteps::Stuck(kStuck, m_NavMeshAgent.get(), m_MoveTime)) Finish();
  if (m_SelfTran &&
      ActionSteps::Arrived(m_SelfTran->position(), m_TargetPos, ActionSteps::kArrival))
    Finish();
  if (!m_TargetTran) {
    Remove(GameDataType::AtkTarget);
    Finish();
    return;
  }
  FindTarget();
  Fire();
}
