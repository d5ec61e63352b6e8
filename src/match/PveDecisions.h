#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "npc/ActionEnum.h"

class Npc;

// The decision rows of the PVE and mountain-snipe bots. A hunter goes back to finding the
// player whenever it stops moving; sniper bots alternate aiming and shooting. Mountain bots
// throw no grenades and are never hunters or snipers, so the same rows serve them.
class PveDecisions {
 public:
  // A whole number in [min, maxExclusive).
  using Draw = std::function<int(int, int)>;

  float movePointProbability = 100.0f;
  float moveProbability = 30.0f;
  float throwGrenadesProbability = 8.0f;
  // Mountain-snipe bots rest after a random move instead of heading for a point.
  bool randomMoveRests = false;
  const std::vector<engine::Ref<engine::Transform>>* avoidPoints = nullptr;
  Draw draw;

  // Decides the next action after `finished` with the caller's roll c (0 to 99). False when the
  // finished action has no row here.
  bool Decide(Npc& npc, ActionEnum finished, int c) const;

 private:
  // Below the move-point chance a random avoid point and MoveToHidePoint, otherwise RandonMove.
  void MoveOrWander(Npc& npc, int c) const;
  void AfterShot(Npc& npc, int c) const;
  bool MoveToRandomPoint(Npc& npc) const;
  bool Near(Npc& npc) const;
  float TargetSqrDistance(Npc& npc) const;
};
