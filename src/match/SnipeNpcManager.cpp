/*
 * Hands the sniper rules to the team match and replaces two of its steps: how a new bot is armed
 * and sent off, and what a bot does when an action ends. The rest of the match runs in the base
 * class.
 */
#include "match/SnipeNpcManager.h"

#include "engine/core/Random.h"
#include "npc/AIConfig.h"
#include "npc/ActionEnum.h"
#include "npc/ActionManager.h"
#include "npc/Npc.h"
#include "npc/NpcWeapon.h"

namespace {

constexpr PvpNpcManager::CampRules kSnipeRules{"sniper", SnipeNpcManager::FirstSnipeStr, 1,
                                               &AIConfig::SnipeShootDeviation, true};

}  // namespace

// The move probability is a base class member, so it is lowered from 100 in the body.
SnipeNpcManager::SnipeNpcManager() : PvpNpcManager(kSnipeRules) { m_MoveProbability = 80.0f; }

void SnipeNpcManager::ArmNewBot(Npc& npc, const engine::Transform& point) {
  const std::vector<engine::Ref<engine::Transform>> ahead = AvoidPointsAhead(point);
  npc.SetEquipWeapon(NpcWeapon::AWM, 1.0f);
  // With no avoid point the target stays unset here, and the first action still starts.
  if (!ahead.empty()) {
    npc.SetTargetPosition(
        ahead[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ahead.size())))]);
  }
  npc.GetActionManager().ExcuteNewState(engine::Random::Range(0, 100) < kHoldGrenadeChance
                                            ? ActionEnum::HoldGrenadeMoveToHidePoint
                                            : ActionEnum::MoveToHidePoint);
}

void SnipeNpcManager::FrameFunAction(const engine::Ref<Npc>& npc) {
  const auto label = FinishedAction(npc);
  if (!label) return;
  const int c = DecisionRoll();
  if (*label == ActionEnum::Die) {
    RemoveDead(npc);
    return;
  }
  Decisions().Skirmish(*npc, *label, c);
}
