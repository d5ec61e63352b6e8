#include "match/KnifeNpcManager.h"

#include "engine/core/Random.h"
#include "npc/AIConfig.h"
#include "npc/ActionEnum.h"
#include "npc/ActionManager.h"
#include "npc/Npc.h"
#include "npc/NpcWeapon.h"

namespace {

// Blade draw over 0..29: up to this a dagger, above it a katana.
constexpr int kDaggerBand = 14;

constexpr PvpNpcManager::CampRules kKnifeRules{"knife", KnifeNpcManager::FirstKnifeStr, 1,
                                               &AIConfig::KnifeShootDeviation, true};

}  // namespace

KnifeNpcManager::KnifeNpcManager() : PvpNpcManager(kKnifeRules) { m_MoveProbability = 80.0f; }

void KnifeNpcManager::ArmNewBot(Npc& npc, const engine::Transform& point) {
  const std::vector<engine::Ref<engine::Transform>> ahead = AvoidPointsAhead(point);
  npc.SetEquipWeapon(
      engine::Random::Range(0, 30) <= kDaggerBand ? NpcWeapon::Dagger : NpcWeapon::Katana, 1.0f);
  if (!ahead.empty()) {
    npc.SetTargetPosition(
        ahead[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ahead.size())))]);
  }
  npc.GetActionManager().ExcuteNewState(ActionEnum::MoveToHidePoint);
}

// A bot enters the fight by itself once it has kept a target in sight; the table then alternates
// approach and strike until the target is lost.
void KnifeNpcManager::FrameFunAction(const engine::Ref<Npc>& npc) {
  const auto label = FinishedAction(npc);
  if (!label) return;
  const int c = DecisionRoll();
  ActionManager& actions = npc->GetActionManager();
  switch (*label) {
    case ActionEnum::Idle:
    case ActionEnum::RandonMove:
    case ActionEnum::SquatIdle:
      Decisions().MoveOrWander(*npc, c);
      break;
    case ActionEnum::MoveToHidePoint:
      actions.ExcuteNewState(ActionEnum::RandonMove);
      break;
    case ActionEnum::MoveToEnemy:
      actions.ExcuteNewState(npc->HasAtkTarget() ? ActionEnum::KnifeAtk : ActionEnum::RandonMove);
      break;
    case ActionEnum::KnifeAtk:
      actions.ExcuteNewState(npc->HasAtkTarget() ? ActionEnum::MoveToEnemy
                                                 : ActionEnum::RandonMove);
      break;
    case ActionEnum::Die:
      RemoveDead(npc);
      break;
    default:
      break;
  }
}
