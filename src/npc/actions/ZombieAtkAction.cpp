#include "npc/actions/ZombieAtkAction.h"

#include "engine/scene/SceneObject.h"
#include "npc/ZombieNpc.h"
#include "npc/actions/ActionSteps.h"

namespace {
constexpr float kBiteTime = 0.7f;
constexpr float kSqrReach = 4.0f;
constexpr int kNpcBodyLayer = 15;
constexpr float kBiteAnimations = 3.0f;
}  // namespace

void ZombieAtkAction::Atk() {
  const engine::AnimatorStateInfo state = ActionSteps::UpperState(m_Animator);
  if (!state.IsName("ShootTree")) return;
  if (state.normalizedTime >= kBiteTime) {
    if (SqrDistanceToTarget() <= kSqrReach && !isAtk) {
      isAtk = true;
      Bite();
    } else {
      Finish();
    }
  }
  if (state.normalizedTime >= 1.0f) Finish();
}

// The player's own infection comes with its zombie-mode features; until then a bitten player
// only ends the bite.
void ZombieAtkAction::Bite() {
  const engine::Ref<Npc> self = SelfBody();
  if (m_TargetTran->gameObject().layer() != kNpcBodyLayer || !self) return;
  if (const engine::Ref<Npc> victim = m_TargetTran->GetComponent<Npc>())
    victim->Infected(self->NpcName());
}

void ZombieAtkAction::Exit() {
  MeleeAction::Exit();
  const engine::Ref<ZombieNpc> zombie = engine::RefCast<ZombieNpc>(SelfBody());
  if (!zombie) return;
  zombie->atkIndex += 1.0f;
  if (zombie->atkIndex >= kBiteAnimations) zombie->atkIndex = 0.0f;
}
