#pragma once
#include "engine/scene/Ref.h"
#include "npc/actions/NpcAction.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

// Walks to the hiding point the mode manager chose; ends there, when stuck, or when the point is no
// longer one of the mode's avoid points.
class MoveToHidePointAction : public NpcAction {
 public:
  explicit MoveToHidePointAction(Hx::AI::GameDataPtr gameData) : NpcAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::MoveToHidePoint; }
  int Priority() const override { return 1; }
  void Enter() override;
  void Execute() override;

  engine::Ref<engine::Transform> m_SelfTran;
  engine::Ref<engine::Transform> m_TargetTran;
  engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
  float m_MoveTime = 0.0f;
};
