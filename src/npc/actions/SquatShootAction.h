#pragma once
#include "npc/actions/ShootAction.h"

// Fires crouched; its first shot waits for the shooting state to begin.
class SquatShootAction : public ShootAction {
 public:
  explicit SquatShootAction(Hx::AI::GameDataPtr gameData) : ShootAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::SquatShoot; }
  int Priority() const override { return 0; }

 protected:
  float FirstShotReference() const override;
};
