#pragma once
#include "npc/actions/MeleeAction.h"

// One zombie bite: a bitten human turns instead of taking damage.
class ZombieAtkAction : public MeleeAction {
 public:
  explicit ZombieAtkAction(Hx::AI::GameDataPtr gameData) : MeleeAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::ZombieAtk; }
  int Priority() const override { return 0; }
  void Exit() override;
  void Atk() override;

 private:
  void Bite();
};
