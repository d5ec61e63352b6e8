/*
 * Keeps one goal from entry to the end of the walk: Enter chooses it, and Execute only measures
 * progress towards it.
 */
#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "npc/actions/NpcAction.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

// A short walk to a random walkable spot within 3 units.
class RandonMoveAction : public NpcAction {
 public:
  explicit RandonMoveAction(Hx::AI::GameDataPtr gameData) : NpcAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::RandonMove; }
  int Priority() const override { return 0; }
  void Enter() override;
  void Execute() override;

  engine::Ref<engine::Transform> m_SelfTran;
  engine::Vector3 m_TargetPos;
  engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
  // Set to zero by Enter and handed to the stuck check each frame, so an earlier walk's time does
  // not count.
  float m_MoveTime = 0.0f;
};
