#pragma once
#include "engine/scene/Ref.h"
#include "npc/actions/NpcAction.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

struct StuckRule;

// What the walks to the point under the move-target key share: the walker's parts, the target,
// the stuck clock, and the end on arrival or when stuck.
class WalkToMoveTargetAction : public NpcAction {
 public:
  explicit WalkToMoveTargetAction(Hx::AI::GameDataPtr gameData) : NpcAction(std::move(gameData)) {}

  void Enter() override;

  engine::Ref<engine::Transform> m_SelfTran;
  engine::Ref<engine::Transform> m_TargetTran;
  engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
  float m_MoveTime = 0.0f;

 protected:
  // One frame of the walk: finishes when the agent stalls under the rule or stands at the target.
  void Walk(const StuckRule& rule);
};
