#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "npc/actions/NpcAction.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

// Steps away from an enemy that came too close, to about 5 units from it.
class EscapeForPlayerAction : public NpcAction {
 public:
  explicit EscapeForPlayerAction(Hx::AI::GameDataPtr gameData) : NpcAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::EscapeForPlayer; }
  int Priority() const override { return 0; }
  void Enter() override;
  void Execute() override;

  engine::Ref<engine::Transform> m_SelfTran;
  engine::Vector3 m_TargetPos;
  engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
  float m_MoveTime = 0.0f;
  engine::Ref<engine::Transform> m_TargetTran;
};
