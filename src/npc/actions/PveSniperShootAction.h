#pragma once
#include "npc/actions/GunAction.h"

// A level sniper's single aimed shot: the bullet leaves as soon as the shooting state plays.
class PveSniperShootAction : public GunAction {
 public:
  explicit PveSniperShootAction(Hx::AI::GameDataPtr gameData) : GunAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::PveSniperShoot; }
  int Priority() const override { return 0; }
  void Enter() override;
  void Execute() override;
  void Fire() override;

  float m_Time = 0.0f;
};
