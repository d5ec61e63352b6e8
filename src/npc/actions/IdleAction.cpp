/*
 * Holds the NPC in place for a time drawn on entry and counted down by frame time, then finishes.
 */
#include "npc/actions/IdleAction.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "npc/AIConfig.h"
#include "npc/actions/ActionSteps.h"
#include "profile/GameInfoProxy.h"
#include "profile/MatchState.h"

namespace {
constexpr float kEarlyLevelBonus = 8.0f;

// Mode and level both have to match; with no PVEInfo the answer is false and no bonus is added.
bool IsEarlyPveLevel() {
  if (QM01::MatchState::Current().CurGameMode() != GameMode::PVE) return false;
  const auto& pve = QM01::GameInfoProxy::Instance().PVEInfo;
  return pve && (pve->CurrentLevelId == 1 || pve->CurrentLevelId == 2);
}
}  // namespace

void IdleAction::Enter() {
  NpcAction::Enter();
  Guarded(GameDataType::Self, m_SelfTran);
  ActionSteps::CacheAgent(m_SelfTran, m_NavMeshAgent);
  // Placing the agent anew drops whatever path it had.
  if (m_NavMeshAgent && m_SelfTran) m_NavMeshAgent->Warp(m_SelfTran->position());
  IdleTime = engine::Random::Range(AIConfig::MinIdleTime, AIConfig::MaxIdleTime);
  if (IsEarlyPveLevel()) IdleTime += kEarlyLevelBonus;
}

void IdleAction::Execute() {
  NpcAction::Execute();
  // The test comes before the countdown, so the end falls one frame late: 0.02 left and a 0.03 s
  // frame give -0.01, and the next frame finishes.
  if (IdleTime <= 0.0f) Finish();
  IdleTime -= engine::Time::deltaTime();
}
