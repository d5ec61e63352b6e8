#pragma once
#include "engine/scene/Ref.h"
#include "npc/actions/NpcAction.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

// Walks to a hiding point with a grenade in hand in place of the weapon.
class HoldGrenadeMoveToHidePointAction : public NpcAction {
 public:
  explicit HoldGrenadeMoveToHidePointAction(Hx::AI::GameDataPtr gameData)
      : NpcAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::HoldGrenadeMoveToHidePoint; }
  int Priority() const override { return 1; }
  void Enter() override;
  void Execute() override;
  void Exit() override;

  engine::Ref<engine::Transform> m_SelfTran;
  engine::Ref<engine::Transform> m_TargetTran;
  engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
  float m_MoveTime = 0.0f;
  engine::Ref<engine::Transform> m_Grenade;
  engine::Ref<engine::Transform> m_EquipWeapon;
};
