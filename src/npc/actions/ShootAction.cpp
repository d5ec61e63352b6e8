#include "npc/actions/ShootAction.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "npc/actions/ActionSteps.h"

void ShootAction::Enter() {
  GunAction::Enter();
  ReadSelf();
  ReadShot();
  FindMuzzleFlash();
  ActionSteps::CacheAgent(m_SelfTran, m_NavMeshAgent);
  ActionSteps::StopInPlace(m_NavMeshAgent.get());
  m_Time = ActionSteps::ShootTime();
  m_ShootNormalizedTime = FirstShotReference();
  ScaleDamage();
}

float ShootAction::FirstShotReference() const {
  return ActionSteps::UpperState(m_Animator).normalizedTime;
}

void ShootAction::Execute() {
  GunAction::Execute();
  if (!Has(GameDataType::AtkTarget)) {
    Finish();
    return;
  }
  m_TargetTran = TransformOrNone(GameDataType::AtkTarget);
  m_Time -= engine::Time::deltaTime();
  if (m_Time <= 0.0f) Finish();
  if (!m_TargetTran) {
    Remove(GameDataType::AtkTarget);
    Finish();
    return;
  }
  FindTarget();
  Fire();
}
