#pragma once
#include "engine/scene/Ref.h"
#include "npc/actions/NpcAction.h"

namespace engine {
class Animator;
}  // namespace engine

// Reloads where the NPC stands, until the reload state's loop ends.
class ReloadAction : public NpcAction {
 public:
  explicit ReloadAction(Hx::AI::GameDataPtr gameData) : NpcAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::Reload; }
  int Priority() const override { return 0; }
  void Enter() override;
  void Execute() override;

  engine::Ref<engine::Animator> m_Animator;
};
