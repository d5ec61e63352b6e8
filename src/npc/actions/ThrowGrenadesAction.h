#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"
#include "npc/actions/NpcAction.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Transform;
}  // namespace engine

class Npc;

// Stops, takes a grenade in hand and throws it at the attack target a quarter into the throw.
class ThrowGrenadesAction : public NpcAction {
 public:
  static constexpr int kGrenadePool = 16;

  explicit ThrowGrenadesAction(Hx::AI::GameDataPtr gameData) : NpcAction(std::move(gameData)) {}

  ActionEnum Label() const override { return ActionEnum::ThrowGrenades; }
  int Priority() const override { return 0; }
  void Enter() override;
  void Execute() override;
  void Exit() override;

  // The release: a pooled grenade flies from the hand; false when the pool has none.
  bool CreateGrenade();

  engine::Ref<engine::Transform> m_SelfTran;
  engine::Ref<Npc> m_SelfNpc;
  engine::Ref<engine::Transform> m_TargetTran;
  engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
  engine::Ref<engine::Animator> m_Animator;
  engine::Ref<engine::Transform> m_Grenade;
  engine::Ref<engine::Transform> m_EquipWeapon;
  float m_ThrowDistance = 0.0f;
  engine::Vector3 m_TargetPos;
  int m_Damage = 200;
};
