/*
 * Picks and starts a bot's next action once one has ended. Decide switches on the finished action,
 * then on whether the bot hunts, has a target or is a sniper, and hands the new action to the
 * bot's ActionManager before it returns true. The caller's roll c is passed down unchanged to
 * AfterShot and MoveOrWander, so one number is held against each threshold on the way. No state is
 * kept between calls, but draw must be set whenever avoidPoints has entries.
 */
#include "match/PveDecisions.h"

#include "npc/AIConfig.h"
#include "npc/ActionManager.h"
#include "npc/Npc.h"

namespace {

using engine::Ref;
using engine::Transform;

// Beyond this squared distance an out-of-band roll throws a grenade instead of shooting.
constexpr float kGrenadeSqrDistance = 25.0f;

}  // namespace

bool PveDecisions::Decide(Npc& npc, ActionEnum finished, int c) const {
  ActionManager& actions = npc.GetActionManager();
  const bool hunter = npc.IsFindPlayer();
  switch (finished) {
    case ActionEnum::Idle:
      if (hunter) {
        actions.ExcuteNewState(ActionEnum::FindPlayer);
      } else {
        MoveOrWander(npc, c);
      }
      return true;
    case ActionEnum::MoveToHidePoint:
      // Being a hunter outranks the roll. For the others, with moveProbability at 30, rolls 0 to
      // 29 wander and 30 to 99 rest.
      actions.ExcuteNewState(hunter                ? ActionEnum::FindPlayer
                             : c < moveProbability ? ActionEnum::RandonMove
                                                   : ActionEnum::Idle);
      return true;
    case ActionEnum::RandonMove:
      if (randomMoveRests) {
        actions.ExcuteNewState(ActionEnum::Idle);
      } else if (hunter) {
        actions.ExcuteNewState(ActionEnum::FindPlayer);
      } else if (!(c < movePointProbability && MoveToRandomPoint(npc))) {
        actions.ExcuteNewState(ActionEnum::Idle);
      }
      return true;
    case ActionEnum::FindPlayer:
      MoveOrWander(npc, c);
      return true;
    case ActionEnum::Shoot:
    case ActionEnum::MoveRunShoot:
    case ActionEnum::SquatShoot:
      AfterShot(npc, c);
      return true;
    case ActionEnum::Reload:
    case ActionEnum::MoveReload:
    case ActionEnum::ThrowGrenades:
      if (!npc.HasAtkTarget()) {
        MoveOrWander(npc, c);
      } else {
        // Near also applies when the roll fails, so a bot close to its target keeps moving while
        // it shoots.
        actions.ExcuteNewState(c < moveProbability || Near(npc) ? ActionEnum::MoveRunShoot
                                                                : ActionEnum::Shoot);
      }
      return true;
    case ActionEnum::PveSniperShoot:
    case ActionEnum::PveSniperAni:
      if (!npc.HasAtkTarget()) {
        MoveOrWander(npc, c);
      } else {
        actions.ExcuteNewState(finished == ActionEnum::PveSniperShoot ? ActionEnum::PveSniperAni
                                                                      : ActionEnum::PveSniperShoot);
      }
      return true;
    case ActionEnum::EscapeForPlayer:
      if (npc.HasAtkTarget() && npc.IsPveSniper()) {
        actions.ExcuteNewState(ActionEnum::PveSniperAni);
      } else {
        AfterShot(npc, c);
      }
      return true;
    case ActionEnum::Escape: {
      // An escape that came after a Reload ends in Idle rather than a second Reload; with another
      // previous action, or none, the bot reloads.
      const auto before = actions.PreAction();
      actions.ExcuteNewState(before && before->Label() == ActionEnum::Reload ? ActionEnum::Idle
                                                                             : ActionEnum::Reload);
      return true;
    }
    default:
      return false;
  }
}

void PveDecisions::AfterShot(Npc& npc, int c) const {
  if (!npc.HasAtkTarget()) {
    MoveOrWander(npc, c);
    return;
  }
  // Splits the rolls into bands after taking out the grenade share. With 30 and 8 the share is
  // 0.92, g is 27.6 and h is 64.4: rolls 0 to 13 run and shoot, 14 to 27 reload on the move, 28 to
  // 59 shoot, and from 60 up to about 92 the bot reloads standing. The few rolls above that are
  // the grenade band. Near is tested first and overrides every band.
  const float noGrenadeShare = (100.0f - throwGrenadesProbability) / 100.0f;
  const float g = moveProbability * noGrenadeShare;
  const float h = (100.0f - moveProbability) * noGrenadeShare;
  ActionManager& actions = npc.GetActionManager();
  if (c < g * 0.5f || Near(npc)) {
    actions.ExcuteNewState(ActionEnum::MoveRunShoot);
  } else if (c < g) {
    actions.ExcuteNewState(ActionEnum::MoveReload);
  } else if (c < g + h * 0.5f) {
    actions.ExcuteNewState(ActionEnum::Shoot);
  } else if (c < g + h) {
    actions.ExcuteNewState(ActionEnum::Reload);
  } else {
    actions.ExcuteNewState(TargetSqrDistance(npc) > kGrenadeSqrDistance ? ActionEnum::ThrowGrenades
                                                                        : ActionEnum::Shoot);
  }
}

void PveDecisions::MoveOrWander(Npc& npc, int c) const {
  if (c < movePointProbability && MoveToRandomPoint(npc)) return;
  npc.GetActionManager().ExcuteNewState(ActionEnum::RandonMove);
}

bool PveDecisions::MoveToRandomPoint(Npc& npc) const {
  // A false return means that no action was started, so the caller must start one. The draw
  // excludes its upper bound: three points give index 0, 1 or 2.
  if (!avoidPoints || avoidPoints->empty()) return false;
  const Ref<Transform> point =
      (*avoidPoints)[static_cast<std::size_t>(draw(0, static_cast<int>(avoidPoints->size())))];
  if (!point) return false;
  npc.SetTargetPosition(point);
  npc.GetActionManager().ExcuteNewState(ActionEnum::MoveToHidePoint);
  return true;
}

float PveDecisions::TargetSqrDistance(Npc& npc) const {
  // A missing target reads as distance 0, which looks close rather than far, so callers check
  // HasAtkTarget first.
  const Ref<Transform> target = npc.GetAtkTarget();
  return target ? (target->position() - npc.transform().position()).sqrMagnitude() : 0.0f;
}

bool PveDecisions::Near(Npc& npc) const {
  return TargetSqrDistance(npc) < AIConfig::ForPlayerDir * AIConfig::ForPlayerDir;
}
