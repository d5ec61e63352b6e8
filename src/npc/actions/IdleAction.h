#pragma once
#include "engine/scene/Ref.h"
#include "npc/actions/NpcAction.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

// Stands still for a random time; the first PVE levels give their players longer.
class IdleAction : public NpcAction {
 public:
  explicit IdleAction(Hx::AI::GameDataPtr gameData) : NpcAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::Idle; }
  int Priority() const override { return 0; }
  void Enter() override;
  void Execute() override;

  float IdleTime = 0.0f;
  engine::Ref<engine::Transform> m_SelfTran;
  engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
};
