#pragma once
#include "npc/actions/WalkToMoveTargetAction.h"

// Walks to the hiding point the mode manager chose; ends there, when stuck, or when the point is no
// longer one of the mode's avoid points.
class MoveToHidePointAction : public WalkToMoveTargetAction {
 public:
  explicit MoveToHidePointAction(Hx::AI::GameDataPtr gameData)
      : WalkToMoveTargetAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::MoveToHidePoint; }
  int Priority() const override { return 1; }
  void Execute() override;
};
