/*
 * Turns one frame of a level match into presses, moves and aim for the player. Step picks the
 * behaviour from two values fixed at construction: the plan, and whether the player keeps to a
 * vantage point. Fighting and waking bots both run through the same PlayerPilot, and waking only
 * narrows the enemy list it is given; standing still skips its decisions and writes to its
 * controls directly.
 */
#include "LevelPilot.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "HudFeed.h"
#include "RunnerHud.h"
#include "engine/core/Time.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "npc/Npc.h"
#include "player/body/FPSPlayer.h"
#include "player/cmd/CmdEnum.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

namespace {

using engine::Ref;
using engine::Transform;

// A dead bot does not count as asleep, so WakeBots drops it along with null entries and transforms
// that have no Npc.
bool Asleep(const Ref<Transform>& bot) {
  if (!bot) return false;
  const Ref<Npc> npc = bot->GetComponent<Npc>();
  return npc && !npc->IsShootTarget && npc->Hp() > 0;
}

}  // namespace

void LevelPilot::Step(HudFeed& feed, const RunnerHud& hud) {
  if (plan_ == Plan::Fight) {
    if (onVantagePoint_) KeepZoomed();
    pilot_.Step(feed, hud);
  } else if (onVantagePoint_) {
    WakeBots(feed, hud);
  } else {
    StandStill(feed);
  }
  // The vantage point is the whole of a chapter's field for the player.
  if (onVantagePoint_) pilot_.controls().Move(engine::Vector3::zero());
}

void LevelPilot::KeepZoomed() {
  const float now = engine::Time::time();
  if (!FPSPlayer::Instance || FPSPlayer::Instance->zoomed || now < nextZoom_) return;
  // A weapon switch spends the second too: after one at 12.0 s, Aim is pressed at 13.0 s at the
  // earliest.
  nextZoom_ = now + 1.0f;
  const PlayerWeapons* rack = FPSPlayer::Instance->PlayerWeaponsComponent.get();
  const WeaponBehavior* weapon = rack ? rack->CurrentWeaponBehaviorComponent.get() : nullptr;
  if (weapon && weapon->WeaponType != QM01::WeaponType::Sniper) {
    pilot_.controls().SwitchWeapon(1);
    return;
  }
  pilot_.controls().Press(QM05::CmdEnum::Aim);
}

void LevelPilot::StandStill(HudFeed& feed) {
  // The windows that open still get closed: left open they would hold the match rather than
  // let it be lost.
  if (feed.switchWindowOpened) {
    feed.switchWindowOpened = false;
    pilot_.controls().Press(QM05::CmdEnum::ReviveOver);
  }
  pilot_.controls().Move(engine::Vector3::zero());
  pilot_.controls().Rotate(engine::Vector2::zero());
}

void LevelPilot::WakeBots(HudFeed& feed, const RunnerHud& hud) {
  // The full list is put back after the step, so later readers of the feed still see the bots
  // already hit.
  std::vector<Ref<Transform>> all = feed.enemies;
  std::erase_if(feed.enemies, [](const Ref<Transform>& bot) { return !Asleep(bot); });
  pilot_.Step(feed, hud);
  feed.enemies = std::move(all);
}
