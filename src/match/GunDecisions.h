#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "npc/ActionEnum.h"

class Npc;

// The decision rows of the gun-carrying bots, shared by the camp and free-for-all modes. A
// decision gets the caller's roll c (0 to 99); any further draw comes from `draw`.
class GunDecisions {
 public:
  // A whole number in [min, maxExclusive).
  using Draw = std::function<int(int, int)>;

  float movePointProbability = 50.0f;
  float moveProbability = 100.0f;
  float throwGrenadesProbability = 8.0f;
  const std::vector<engine::Ref<engine::Transform>>* avoidPoints = nullptr;
  Draw draw;
  // Free-for-all and annihilation bots also decide after FindPlayer; sniper bots do not.
  bool findPlayerRow = false;
  // Battle royale: a reload waits for the bot's own cool-down and starts it again, and a bot sent
  // after the player keeps looking for the player when it has no target and never runs away.
  bool reloadCooldown = false;
  bool huntersSeek = false;

  // The team table: run and shoot, stand and shoot, or a grenade at a far target. False when the
  // finished action has no row here.
  bool Team(Npc& npc, ActionEnum finished, int c) const;
  // The sniper and free-for-all table: an escape roll when the target faces the bot, and reloads
  // between the shots.
  bool Skirmish(Npc& npc, ActionEnum finished, int c) const;
  // Below the move-point chance, or while the poison burns, a random avoid point and
  // MoveToHidePoint; otherwise RandonMove.
  void MoveOrWander(Npc& npc, int c) const;

 private:
  // g and h: the move and the stand shares of the rolls that throw no grenade.
  void AfterShot(Npc& npc, int c, float g, float h) const;
  void AfterMove(Npc& npc, int c) const;
  void AfterReload(Npc& npc, int c) const;
  // A bot whose target faces it may run to an avoid point within reach.
  bool TryEscape(Npc& npc) const;
  void AfterEscape(Npc& npc) const;
  void GrenadeOrShoot(Npc& npc) const;
  // With no target: a hunter seeks the player, any other bot moves or wanders.
  void WithoutTarget(Npc& npc, int c) const;
  bool IsHunter(const Npc& npc) const;
  // The reload if the cool-down allows it, else the fallback action.
  ActionEnum ReloadOr(Npc& npc, ActionEnum reload, ActionEnum fallback) const;
  float TargetSqrDistance(Npc& npc) const;
  bool Near(Npc& npc) const;
  engine::Ref<engine::Transform> Pick(
      const std::vector<engine::Ref<engine::Transform>>& from) const;
};
