/*
 * Prepares a melee attack and drives it frame by frame. Entry collects the attacker's parts, halts
 * the agent, starts the bout's clock and re-arms the strike through isAtk. Each frame
 * TickAttackBout refreshes the target and the clock, and the derived Atk runs only while there is
 * a target.
 */
#include "npc/actions/MeleeAction.h"

#include <limits>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "npc/Npc.h"
#include "npc/actions/ActionSteps.h"
#include "profile/MatchState.h"

void MeleeAction::Enter() {
  NpcAction::Enter();
  Guarded(GameDataType::Self, m_SelfTran);
  if (m_SelfTran) {
    selfBody_ = m_SelfTran->GetComponent<Npc>();
    m_AudioSource = m_SelfTran->GetComponent<engine::AudioSource>();
    QM01::MatchState::Current().AddToAudioList(m_AudioSource);
  }
  engine::Ref<engine::Transform> self = m_SelfTran;
  Guarded(GameDataType::Self, self);
  if (self) m_Animator = self->GetComponent<engine::Animator>();
  ActionSteps::CacheAgent(m_SelfTran, m_NavMeshAgent);
  ActionSteps::StopInPlace(m_NavMeshAgent.get());
  m_Time = ActionSteps::ShootTime();
  isAtk = false;
}

void MeleeAction::Execute() {
  NpcAction::Execute();
  if (TickAttackBout(m_TargetTran, m_Time)) Atk();
}

float MeleeAction::SqrDistanceToTarget() const {
  // Infinity fails every finite reach test, so callers need no separate check for a missing
  // transform.
  if (!m_SelfTran || !m_TargetTran) return std::numeric_limits<float>::infinity();
  return (m_TargetTran->position() - m_SelfTran->position()).sqrMagnitude();
}
