#pragma once
#include "engine/scene/Ref.h"
#include "npc/actions/NpcAction.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

// Runs at the attack target, following it; ends there, when stuck, or when the target or the agent
// is gone.
class MoveToEnemyAction : public NpcAction {
 public:
  explicit MoveToEnemyAction(Hx::AI::GameDataPtr gameData) : NpcAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::MoveToEnemy; }
  int Priority() const override { return 1; }
  void Enter() override;
  void Execute() override;

  engine::Ref<engine::Transform> m_SelfTran;
  engine::Ref<engine::Transform> m_TargetTran;
  engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
  float m_MoveTime = 0.0f;
};
