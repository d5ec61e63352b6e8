#pragma once
#include "engine/scene/Ref.h"
#include "npc/actions/NpcAction.h"

namespace engine {
class NavMeshAgent;
}  // namespace engine

// The short hold of a bitten human before the zombie mode turns it.
class InfectedAction : public NpcAction {
 public:
  explicit InfectedAction(Hx::AI::GameDataPtr gameData) : NpcAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::Infected; }
  int Priority() const override { return 0; }
  void Enter() override;
  void Execute() override;

  engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
};
