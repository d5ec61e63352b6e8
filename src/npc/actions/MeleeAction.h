#pragma once
#include "engine/scene/Ref.h"
#include "npc/actions/NpcAction.h"

namespace engine {
class Animator;
class AudioSource;
class NavMeshAgent;
class Transform;
}  // namespace engine

class Npc;

// What the knife strike and the zombie bite share: the attacker's parts, the target, the bout's
// time and the one strike per entry.
class MeleeAction : public NpcAction {
 public:
  explicit MeleeAction(Hx::AI::GameDataPtr gameData) : NpcAction(std::move(gameData)) {}

  void Enter() override;
  void Execute() override;

  // The strike step, timed by the strike animation.
  virtual void Atk() = 0;

  engine::Ref<engine::Transform> m_SelfTran;
  engine::Ref<engine::AudioSource> m_AudioSource;
  engine::Ref<engine::Transform> m_TargetTran;
  engine::Ref<engine::NavMeshAgent> m_NavMeshAgent;
  engine::Ref<engine::Animator> m_Animator;
  float m_Time = 0.0f;
  bool isAtk = false;

 protected:
  // The attacker's body, read again at every entry.
  engine::Ref<Npc> SelfBody() const { return selfBody_; }
  float SqrDistanceToTarget() const;

 private:
  engine::Ref<Npc> selfBody_;
};
