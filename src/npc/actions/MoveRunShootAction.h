#pragma once
#include "engine/core/Vector3.h"
#include "npc/actions/GunAction.h"

// Runs to a fresh spot near the attack target while firing at it; no time limit.
class MoveRunShootAction : public GunAction {
 public:
  explicit MoveRunShootAction(Hx::AI::GameDataPtr gameData) : GunAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::MoveRunShoot; }
  int Priority() const override { return 0; }
  void Enter() override;
  void Execute() override;

  engine::Vector3 m_TargetPos;
  float m_MoveTime = 0.0f;
};
