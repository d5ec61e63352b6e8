/*
 * Times one bite against the attack animation, applies it by the kind of body hit, and on exit
 * moves the zombie on to its next bite animation.
 */
#include "npc/actions/ZombieAtkAction.h"

#include "engine/scene/SceneObject.h"
#include "framework/GameLayers.h"
#include "npc/NpcPlayerLink.h"
#include "npc/ZombieNpc.h"
#include "npc/actions/ActionSteps.h"

using HxFramework::GameLayers;

namespace {
constexpr float kBiteTime = 0.7f;
// A squared distance, so the reach is 2 units.
constexpr float kSqrReach = 4.0f;
constexpr float kBiteAnimations = 3.0f;
}  // namespace

void ZombieAtkAction::Atk() {
  const engine::AnimatorStateInfo state = ActionSteps::UpperState(m_Animator);
  if (!state.IsName("ShootTree")) return;
  if (state.normalizedTime >= kBiteTime) {
    // In reach at 0.72, this frame bites and the next one, with isAtk set, finishes. Out of reach
    // at 0.72, the action finishes without a bite.
    if (SqrDistanceToTarget() <= kSqrReach && !isAtk) {
      isAtk = true;
      Bite();
    } else {
      Finish();
    }
  }
  if (state.normalizedTime >= 1.0f) Finish();
}

void ZombieAtkAction::Bite() {
  const int layer = m_TargetTran->gameObject().layer();
  if (layer == GameLayers::Player) {
    NpcPlayerLink::Infect(*m_TargetTran);
    return;
  }
  const engine::Ref<Npc> self = SelfBody();
  if (layer != GameLayers::NpcBody || !self) return;
  if (const engine::Ref<Npc> victim = m_TargetTran->GetComponent<Npc>())
    victim->Infected(self->NpcName());
}

void ZombieAtkAction::Exit() {
  MeleeAction::Exit();
  const engine::Ref<ZombieNpc> zombie = engine::RefCast<ZombieNpc>(SelfBody());
  if (!zombie) return;
  // Steps through 0, 1, 2 and back to 0, one step per exit.
  zombie->atkIndex += 1.0f;
  if (zombie->atkIndex >= kBiteAnimations) zombie->atkIndex = 0.0f;
}
