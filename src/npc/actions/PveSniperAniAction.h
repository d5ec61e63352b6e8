#pragma once
#include "engine/scene/Ref.h"
#include "npc/actions/NpcAction.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

// A level sniper's 2-second aim under a HUD warning; cover between it and the camera ends it.
class PveSniperAniAction : public NpcAction {
 public:
  static constexpr float kAimTime = 2.0f;

  explicit PveSniperAniAction(Hx::AI::GameDataPtr gameData) : NpcAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::PveSniperAni; }
  int Priority() const override { return 0; }
  void Enter() override;
  void Execute() override;

  engine::Ref<engine::Transform> m_SelfTran;
  float m_AniTime = 0.0f;
  engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
};
