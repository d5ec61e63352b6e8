#pragma once
#include "npc/actions/WalkToMoveTargetAction.h"

// Runs to the escape point the mode manager chose; ends there or when stuck.
class EscapeAction : public WalkToMoveTargetAction {
 public:
  explicit EscapeAction(Hx::AI::GameDataPtr gameData)
      : WalkToMoveTargetAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::Escape; }
  int Priority() const override { return 1; }
  void Execute() override;
};
