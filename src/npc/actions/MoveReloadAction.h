#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "npc/actions/NpcAction.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Transform;
}  // namespace engine

// Reloads on the move near the attack target, setting off again whenever the agent comes to rest.
class MoveReloadAction : public NpcAction {
 public:
  explicit MoveReloadAction(Hx::AI::GameDataPtr gameData) : NpcAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::MoveReload; }
  int Priority() const override { return 0; }
  void Enter() override;
  void Execute() override;
  void Exit() override;

  engine::Vector3 m_TargetPos;
  engine::Ref<engine::Transform> m_SelfTran;
  engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
  engine::Ref<engine::Animator> m_Animator;
  engine::Ref<engine::Transform> m_TargetTran;
};
