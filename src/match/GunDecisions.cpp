/*
 * Turns a bot's finished action and one percentage roll into its next action, started through the
 * bot's action manager. Skirmish answers shots, a finished player search and an escape itself and
 * passes the remaining actions on to Team. The roll is compared with bands worked out from the
 * move and grenade chances, and a near target forces the run-and-shoot choice. Further numbers
 * come from draw only for the escape, squat and point choices. Both tables return false when they
 * started nothing, so the caller can tell that the bot still has no new action.
 */
#include "match/GunDecisions.h"

#include "engine/core/Vector3.h"
#include "npc/AIConfig.h"
#include "npc/ActionManager.h"
#include "npc/Npc.h"

namespace {

using engine::Ref;
using engine::Transform;

// Beyond this squared distance an out-of-band roll throws a grenade instead of shooting.
constexpr float kGrenadeSqrDistance = 25.0f;
// The escape is taken only while the target stands this far behind its own facing line.
constexpr float kFacingMargin = 1.0f;
// Seconds a battle-royale bot waits between two reloads.
constexpr float kReloadCooldown = 6.0f;

}  // namespace

bool GunDecisions::Team(Npc& npc, ActionEnum finished, int c) const {
  // The bands are cumulative limits for c. With the default chances (move 100, grenades 8) the
  // share is 0.92, so rolls 0 to 45 run and shoot, 46 to 91 stand and shoot, and 92 to 99 reach
  // the grenade branch.
  const float noGrenadeShare = (100.0f - throwGrenadesProbability) / 100.0f;
  const float runShootBand = moveProbability * noGrenadeShare * 0.5f;
  const float shootBand =
      moveProbability * noGrenadeShare + (100.0f - moveProbability) * noGrenadeShare * 0.5f;
  ActionManager& actions = npc.GetActionManager();
  switch (finished) {
    case ActionEnum::MoveToHidePoint:
    case ActionEnum::HoldGrenadeMoveToHidePoint:
      AfterMove(npc, c);
      return true;
    case ActionEnum::Shoot:
    case ActionEnum::MoveRunShoot:
    case ActionEnum::SquatShoot:
      // The target test has to come first: without a target the distance counts as 0, which Near
      // would take for a close enemy.
      if (!npc.HasAtkTarget()) {
        MoveOrWander(npc, c);
      } else if (c < runShootBand || Near(npc)) {
        actions.ExcuteNewState(ActionEnum::MoveRunShoot);
      } else if (c < shootBand) {
        actions.ExcuteNewState(ActionEnum::Shoot);
      } else {
        GrenadeOrShoot(npc);
      }
      return true;
    case ActionEnum::Idle:
    case ActionEnum::RandonMove:
    case ActionEnum::SquatIdle:
      MoveOrWander(npc, c);
      return true;
    case ActionEnum::Reload:
    case ActionEnum::MoveReload:
    case ActionEnum::ThrowGrenades:
      AfterReload(npc, c);
      return true;
    default:
      return false;
  }
}

bool GunDecisions::Skirmish(Npc& npc, ActionEnum finished, int c) const {
  const float noGrenadeShare = (100.0f - throwGrenadesProbability) / 100.0f;
  // With a move chance of 50 and a grenade chance of 8, g and h are both 46. AfterShot then splits
  // the rolls at 23, 46, 69 and 92: run and shoot, moving reload, shoot, standing reload, grenade.
  const float g = moveProbability * noGrenadeShare;
  const float h = (100.0f - moveProbability) * noGrenadeShare;
  ActionManager& actions = npc.GetActionManager();
  switch (finished) {
    case ActionEnum::Shoot:
    case ActionEnum::MoveRunShoot:
    case ActionEnum::SquatShoot:
      AfterShot(npc, c, g, h);
      return true;
    case ActionEnum::FindPlayer:
      if (!findPlayerRow) return false;
      actions.ExcuteNewState(c < moveProbability || Near(npc) ? ActionEnum::MoveRunShoot
                                                              : ActionEnum::Shoot);
      return true;
    case ActionEnum::Escape:
      AfterEscape(npc);
      return true;
    default:
      // Shots never get this far, so Team's own shooting row, which has no escape and no reload,
      // is not used by this table.
      return Team(npc, finished, c);
  }
}

void GunDecisions::AfterShot(Npc& npc, int c, float g, float h) const {
  if (!npc.HasAtkTarget()) {
    WithoutTarget(npc, c);
    return;
  }
  // A successful escape has already started its action; going on would replace it with a shot or a
  // reload.
  if (TryEscape(npc)) return;
  ActionManager& actions = npc.GetActionManager();
  if (c < g * 0.5f || Near(npc)) {
    actions.ExcuteNewState(ActionEnum::MoveRunShoot);
  } else if (c < g) {
    actions.ExcuteNewState(ReloadOr(npc, ActionEnum::MoveReload, ActionEnum::MoveRunShoot));
  } else if (c < g + h * 0.5f) {
    actions.ExcuteNewState(ActionEnum::Shoot);
  } else if (c < g + h) {
    actions.ExcuteNewState(ReloadOr(npc, ActionEnum::Reload, ActionEnum::Shoot));
  } else {
    GrenadeOrShoot(npc);
  }
}

void GunDecisions::AfterMove(Npc& npc, int c) const {
  if (c < moveProbability) {
    npc.GetActionManager().ExcuteNewState(ActionEnum::RandonMove);
    return;
  }
  // Drawn afresh because c is already known to be at or above the move chance here, which would
  // skew a second use of it. A squat rate of 30 would match draws 0 to 29.
  const int squat = draw(0, 100);
  npc.GetActionManager().ExcuteNewState(
      AIConfig::SquatRate > static_cast<float>(squat) ? ActionEnum::SquatIdle : ActionEnum::Idle);
}

void GunDecisions::AfterReload(Npc& npc, int c) const {
  if (!npc.HasAtkTarget()) {
    WithoutTarget(npc, c);
    return;
  }
  npc.GetActionManager().ExcuteNewState(c < moveProbability || Near(npc) ? ActionEnum::MoveRunShoot
                                                                         : ActionEnum::Shoot);
}

void GunDecisions::MoveOrWander(Npc& npc, int c) const {
  // Only the battle royale's poison sets InPoison.
  const bool seekCover = c < movePointProbability || npc.InPoison > 0.0f;
  const Ref<Transform> point = seekCover && avoidPoints ? Pick(*avoidPoints) : Ref<Transform>();
  if (point) {
    npc.SetTargetPosition(point);
    npc.GetActionManager().ExcuteNewState(ActionEnum::MoveToHidePoint);
  } else {
    npc.GetActionManager().ExcuteNewState(ActionEnum::RandonMove);
  }
}

bool GunDecisions::TryEscape(Npc& npc) const {
  // The number is drawn before avoidPoints is tested, so draw must be set even for a bot without
  // points: calling an empty std::function throws.
  if (!(AIConfig::EscapeRate > static_cast<float>(draw(0, 100))) || !avoidPoints) return false;
  if (IsHunter(npc)) return false;
  const Ref<Transform> target = npc.GetAtkTarget();
  if (!target) return false;
  const engine::Vector3 self = npc.transform().position();
  // The dot product is how far ahead of the target the bot stands, measured along the target's
  // view. A bot 3 units straight ahead gives 3 and may flee; one beside or behind gives 0 or less
  // and stays.
  if (engine::Vector3::Dot(target->forward(), self - target->position()) <= kFacingMargin) {
    return false;
  }
  std::vector<Ref<Transform>> candidates;
  for (const Ref<Transform>& point : *avoidPoints) {
    if (point && (point->position() - self).sqrMagnitude() < AIConfig::EscapeMaxDistance) {
      candidates.push_back(point);
    }
  }
  const Ref<Transform> refuge = Pick(candidates);
  if (!refuge) return false;
  npc.SetTargetPosition(refuge);
  npc.GetActionManager().ExcuteNewState(ActionEnum::Escape);
  return true;
}

void GunDecisions::AfterEscape(Npc& npc) const {
  ActionManager& actions = npc.GetActionManager();
  // Reload follows an escape unless the previous action was already a reload; a missing previous
  // action counts as no reload.
  const auto before = actions.PreAction();
  actions.ExcuteNewState(before && before->Label() == ActionEnum::Reload ? ActionEnum::Idle
                                                                         : ActionEnum::Reload);
}

void GunDecisions::WithoutTarget(Npc& npc, int c) const {
  if (IsHunter(npc)) {
    npc.GetActionManager().ExcuteNewState(ActionEnum::FindPlayer);
  } else {
    MoveOrWander(npc, c);
  }
}

bool GunDecisions::IsHunter(const Npc& npc) const { return huntersSeek && npc.IsFindPlayer(); }

ActionEnum GunDecisions::ReloadOr(Npc& npc, ActionEnum reload, ActionEnum fallback) const {
  if (!reloadCooldown) return reload;
  if (npc.ReloadCD > 0.0f) return fallback;
  // Granting the reload restarts the wait as a side effect, so call this only when the returned
  // action will really be started.
  npc.ReloadCD = kReloadCooldown;
  return reload;
}

void GunDecisions::GrenadeOrShoot(Npc& npc) const {
  npc.GetActionManager().ExcuteNewState(
      TargetSqrDistance(npc) > kGrenadeSqrDistance ? ActionEnum::ThrowGrenades : ActionEnum::Shoot);
}

float GunDecisions::TargetSqrDistance(Npc& npc) const {
  const Ref<Transform> target = npc.GetAtkTarget();
  return target ? (target->position() - npc.transform().position()).sqrMagnitude() : 0.0f;
}

bool GunDecisions::Near(Npc& npc) const {
  return TargetSqrDistance(npc) < AIConfig::ForPlayerDir * AIConfig::ForPlayerDir;
}

Ref<Transform> GunDecisions::Pick(const std::vector<Ref<Transform>>& from) const {
  // Returns before drawing, since an empty list has no valid index. Callers must test the result
  // for null.
  if (from.empty()) return {};
  return from[static_cast<std::size_t>(draw(0, static_cast<int>(from.size())))];
}
