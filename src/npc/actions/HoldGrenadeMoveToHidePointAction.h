#pragma once
#include "engine/scene/Ref.h"
#include "npc/actions/WalkToMoveTargetAction.h"

namespace engine {
class Transform;
}  // namespace engine

// Walks to a hiding point with a grenade in hand in place of the weapon.
class HoldGrenadeMoveToHidePointAction : public WalkToMoveTargetAction {
 public:
  explicit HoldGrenadeMoveToHidePointAction(Hx::AI::GameDataPtr gameData)
      : WalkToMoveTargetAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::HoldGrenadeMoveToHidePoint; }
  int Priority() const override { return 1; }
  void Enter() override;
  void Execute() override;
  void Exit() override;

  engine::Ref<engine::Transform> m_Grenade;
  engine::Ref<engine::Transform> m_EquipWeapon;
};
