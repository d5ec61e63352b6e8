#pragma once
#include "npc/actions/NpcAction.h"

// Crouches for a random time; the agent is left as the previous action left it.
class SquatIdleAction : public NpcAction {
 public:
  explicit SquatIdleAction(Hx::AI::GameDataPtr gameData) : NpcAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::SquatIdle; }
  int Priority() const override { return 0; }
  void Enter() override;
  void Execute() override;

  float IdleTime = 0.0f;
};
