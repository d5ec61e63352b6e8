/*
 * Keeps the NPC walking while the reload animation plays. Entry picks an evasive spot with regard
 * to the attack target, the frame step picks another whenever the agent rests, and ReloadDone
 * alone ends the action.
 */
#include "npc/actions/MoveReloadAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "npc/actions/ActionSteps.h"

namespace {
constexpr float kRestSqrSpeed = 0.0000000001f;
constexpr float kWanderRadius = 3.0f;
}  // namespace

void MoveReloadAction::Enter() {
  NpcAction::Enter();
  Guarded(GameDataType::Self, m_SelfTran);
  ActionSteps::CacheAgent(m_SelfTran, m_NavMeshAgent);
  engine::Ref<engine::Transform> self = m_SelfTran;
  Guarded(GameDataType::Self, self);
  if (self) m_Animator = self->GetComponent<engine::Animator>();
  // This read starts from an empty reference, so a missing key clears the target of an earlier
  // entry.
  m_TargetTran = TransformOrNone(GameDataType::AtkTarget);
  if (!m_SelfTran) return;
  m_TargetPos = ActionSteps::NavPoint(
      ActionSteps::EvasiveCandidate(m_SelfTran->position(), m_TargetTran.get()));
  ActionSteps::WalkTo(m_NavMeshAgent.get(), m_TargetPos);
}

void MoveReloadAction::Execute() {
  NpcAction::Execute();
  // The speed is compared squared, so the limit amounts to 0.00001 units per second; the new spot
  // lies within 3 units before NavPoint adjusts it.
  if (m_SelfTran && m_NavMeshAgent && m_NavMeshAgent->velocity().sqrMagnitude() < kRestSqrSpeed) {
    m_TargetPos = ActionSteps::NavPoint(m_SelfTran->position() +
                                        engine::Random::insideUnitSphere() * kWanderRadius);
    m_NavMeshAgent->SetDestination(m_TargetPos);
  }
  if (ActionSteps::ReloadDone(m_Animator)) Finish();
}

void MoveReloadAction::Exit() {
  NpcAction::Exit();
  // Without this stop the last destination would carry over into the next action.
  ActionSteps::StopInPlace(m_NavMeshAgent.get());
}
