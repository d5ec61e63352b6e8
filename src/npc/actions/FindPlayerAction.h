#pragma once
#include <optional>

#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "npc/actions/NpcAction.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

// Follows the player without end; only a switch from outside stops it.
class FindPlayerAction : public NpcAction {
 public:
  explicit FindPlayerAction(Hx::AI::GameDataPtr gameData) : NpcAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::FindPlayer; }
  int Priority() const override { return 1; }
  void Enter() override;
  void Execute() override;

  engine::Ref<engine::Transform> m_SelfTran;
  engine::Ref<engine::Transform> m_TargetTran;
  engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;

 private:
  // The player's place the path was last searched for, and where that path ends.
  struct Chased {
    engine::Vector3 target;
    engine::Vector3 end;
  };

  static bool SameSpot(engine::Vector3 a, engine::Vector3 b);
  void Chase(engine::Vector3 target);

  std::optional<Chased> chased_;
};
