#pragma once
#include "engine/scene/Ref.h"
#include "npc/actions/NpcAction.h"

namespace engine {
class NavMeshAgent;
}  // namespace engine

// Holds a dead NPC in place for 2 s before its mode manager removes it. An NPC dies once, so
// the wait is not restarted on entry.
class DieAction : public NpcAction {
 public:
  explicit DieAction(Hx::AI::GameDataPtr gameData) : NpcAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::Die; }
  int Priority() const override { return 0; }
  void Enter() override;
  void Execute() override;

  engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
  float m_WaitTime = 2.0f;
};
