#pragma once
#include "npc/actions/GunAction.h"

// Stands still and fires at the attack target for a random time.
class ShootAction : public GunAction {
 public:
  explicit ShootAction(Hx::AI::GameDataPtr gameData) : GunAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::Shoot; }
  int Priority() const override { return 0; }
  void Enter() override;
  void Execute() override;

  float m_Time = 0.0f;

 protected:
  // Where the shot gate starts counting at entry.
  virtual float FirstShotReference() const;
};
