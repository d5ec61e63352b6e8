#pragma once
#include "npc/actions/MeleeAction.h"

// One knife strike at the attack target, landing at a fixed point of the strike animation.
class KnifeAtkAction : public MeleeAction {
 public:
  explicit KnifeAtkAction(Hx::AI::GameDataPtr gameData) : MeleeAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::KnifeAtk; }
  int Priority() const override { return 0; }
  void Enter() override;
  void Atk() override;

  int m_Damage = 50;
  // The strike's point in animation loops; it carries over between entries.
  float atkCd = 0.7f;

 private:
  void Strike();
  void PlayKnifeSound() const;
};
