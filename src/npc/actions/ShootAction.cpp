/*
 * Stops the NPC on entry, then aims and fires each frame for as long as the bout's tick allows.
 */
#include "npc/actions/ShootAction.h"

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

// Virtual so that a derived action can start its gate elsewhere; Enter calls it after ReadSelf.
float ShootAction::FirstShotReference() const {
  return ActionSteps::UpperState(m_Animator).normalizedTime;
}

void ShootAction::Execute() {
  GunAction::Execute();
  if (!TickAttackBout(m_TargetTran, m_Time)) return;
  FindTarget();
  Fire();
}
