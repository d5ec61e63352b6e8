#pragma once
#include "engine/scene/Ref.h"
#include "npc/actions/NpcAction.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

// Runs to the escape point the mode manager chose; ends there or when stuck.
class EscapeAction : public NpcAction {
 public:
  explicit EscapeAction(Hx::AI::GameDataPtr gameData) : NpcAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::Escape; }
  int Priority() const override { return 1; }
  void Enter() override;
  void Execute() override;

  engine::Ref<engine::Transform> m_SelfTran;
  engine::Ref<engine::Transform> m_TargetTran;
  engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
  float m_MoveTime = 0.0f;
};
