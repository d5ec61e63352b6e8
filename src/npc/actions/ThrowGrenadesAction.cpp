/*
 * Swaps the weapon for a grenade on entry, releases it partway through the throw animation and
 * gives the weapon back on exit. Enter fixes the aim point and the distance, and CreateGrenade
 * uses both at the release. Whether the grenade model is showing in the hand doubles as the record
 * that the throw is still to come.
 */
#include "npc/actions/ThrowGrenadesAction.h"

#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIConfig.h"
#include "npc/Npc.h"
#include "npc/NpcPlayerLink.h"
#include "npc/actions/ActionSteps.h"
#include "npc/actions/HandModels.h"

namespace {
// A fraction of the throw animation, compared with normalizedTime.
constexpr float kReleaseTime = 0.25f;
constexpr float kLift = 2.0f;
}  // namespace

void ThrowGrenadesAction::Enter() {
  NpcAction::Enter();
  if (Guarded(GameDataType::Self, m_SelfTran) && m_SelfTran)
    m_SelfNpc = m_SelfTran->GetComponent<Npc>();
  Guarded(GameDataType::AtkTarget, m_TargetTran);
  engine::Ref<engine::Transform> self = m_SelfTran;
  Guarded(GameDataType::Self, self);
  if (self) m_Animator = self->GetComponent<engine::Animator>();
  ActionSteps::CacheAgent(m_SelfTran, m_NavMeshAgent);
  HandModels::Find(m_SelfTran, *_gameData, m_Grenade, m_EquipWeapon);
  Silent(GameDataType::GrenadeDamage, m_Damage);
  // Nobody to throw at: the weapon stays in hand and the action ends.
  if (!m_SelfTran || !m_TargetTran) {
    Finish();
    return;
  }
  m_ThrowDistance = engine::Vector3::Distance(m_TargetTran->position(), m_SelfTran->position());
  HandModels::Show(m_Grenade, true);
  HandModels::Show(m_EquipWeapon, false);
  ActionSteps::StopInPlace(m_NavMeshAgent.get());
  // Taken once here, so the grenade flies to where the target stood at entry even if it has moved
  // since.
  m_TargetPos = ActionSteps::AimPoint(*m_TargetTran);
}

void ThrowGrenadesAction::Execute() {
  NpcAction::Execute();
  const engine::AnimatorStateInfo state = ActionSteps::UpperState(m_Animator);
  if (!state.IsName("ThrowGrenades")) return;
  const bool inHand = m_Grenade && m_Grenade->gameObject().activeSelf();
  // The first frame at or past 0.25 releases: with frames at 0.20 and 0.30 it is the one at 0.30.
  // Hiding the model makes inHand false, which keeps later frames from throwing again and leaves
  // them to wait for 1.0.
  if (inHand && state.normalizedTime >= kReleaseTime) {
    HandModels::Show(m_Grenade, false);
    // With no grenade to spare the throw is empty and ends here.
    if (!CreateGrenade()) Finish();
  } else if (state.normalizedTime >= 1.0f) {
    Finish();
  }
}

void ThrowGrenadesAction::Exit() {
  NpcAction::Exit();
  HandModels::Show(m_EquipWeapon, true);
}

bool ThrowGrenadesAction::CreateGrenade() {
  if (!m_SelfTran || !m_Grenade) return false;
  const engine::Vector3 direction = ActionSteps::Direction(m_TargetPos - m_SelfTran->position());
  // The throw grows with the distance measured at entry: for a target 10 units away it is the
  // direction times 10, plus 2 upwards.
  NpcGrenadeThrow grenade{kGrenadePool,
                          m_Grenade->position(),
                          m_Grenade->rotation(),
                          direction * m_ThrowDistance + engine::Vector3::up() * kLift,
                          AIConfig::GrenadeFuseTime,
                          static_cast<float>(m_Damage),
                          std::nullopt};
  // Its blast is the thrower's: damage, side and name for the kill report.
  if (m_SelfNpc) grenade.thrower.emplace(m_SelfNpc->CurCamp(), m_SelfNpc->NpcName());
  return NpcPlayerLink::ThrowGrenade(grenade);
}
