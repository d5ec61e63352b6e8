/*
 * Fires one aimed shot from a standstill. Enter gathers what the shot needs and draws a time
 * limit. Execute re-reads the target, ends the action when time runs out, the target is gone or
 * the line to it is blocked, and then lets Fire wait for the ShootTree state.
 */
#include "npc/actions/PveSniperShootAction.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "npc/actions/ActionSteps.h"

namespace {
constexpr float kShotRange = 15.0f;
}  // namespace

void PveSniperShootAction::Enter() {
  GunAction::Enter();
  ReadSelf();
  Silent(GameDataType::WeaponSound, weaponSound);
  FindMuzzleFlash();
  ActionSteps::CacheAgent(m_SelfTran, m_NavMeshAgent);
  // The sniper's bullet carries the blackboard damage in every mode.
  Silent(GameDataType::Damage, m_Damage);
  ActionSteps::StopInPlace(m_NavMeshAgent.get());
  m_Time = ActionSteps::ShootTime();
}

void PveSniperShootAction::Execute() {
  GunAction::Execute();
  m_TargetTran = TransformOrNone(GameDataType::AtkTarget);
  m_Time -= engine::Time::deltaTime();
  if (m_Time <= 0.0f) Finish();
  if (!m_TargetTran) {
    Remove(GameDataType::AtkTarget);
    Finish();
    return;
  }
  if (m_SelfTran && ActionSteps::LineBlocked(*m_SelfTran, *m_TargetTran)) {
    Remove(GameDataType::AtkTarget);
    Finish();
  }
  FindTarget();
  Fire();
}

void PveSniperShootAction::Fire() {
  FlashUpkeep();
  if (!ActionSteps::UpperState(m_Animator).IsName("ShootTree") || !m_TargetTran) return;
  // A shot that did not go leaves the action running, so the next frame tries again.
  if (!ShootAt(ActionSteps::AimPoint(*m_TargetTran))) return;
  Finish();
  PlayShot(CameraVolume(kShotRange));
}
