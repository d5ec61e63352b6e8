/*
 * Lands one knife strike per entry, timed by the upper-body animation. The inherited frame step
 * refreshes the target and calls Atk, which waits for the strike point, checks the reach and ends
 * the action after a full loop. Strike then sends the damage to an NPC or to the player according
 * to the target's layer.
 */
#include "npc/actions/KnifeAtkAction.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameLayers.h"
#include "npc/Npc.h"
#include "npc/NpcPlayerLink.h"
#include "npc/actions/ActionSteps.h"
#include "profile/MatchState.h"

using HxFramework::GameLayers;

namespace {
constexpr float kSqrReach = 9.0f;
constexpr float kSoundRange = 40.0f;
}  // namespace

void KnifeAtkAction::Enter() {
  MeleeAction::Enter();
  const engine::Ref<Npc> self = SelfBody();
  m_Damage = ActionSteps::KnifeDamage(self ? self->CurCamp() : NpcCamp::None);
}

void KnifeAtkAction::Atk() {
  const engine::AnimatorStateInfo state = ActionSteps::UpperState(m_Animator);
  if (!state.IsName("ShootTree")) return;
  const float time = state.normalizedTime;
  // Each strike adds a loop to atkCd, so 0.5 becomes 1.5, beyond the finish at 1.0. Seeing the
  // first half of the animation pulls it back to 0.5; without that the next entry would end
  // without a strike.
  if (time < 0.5f && atkCd > 0.5f) atkCd = 0.5f;
  if (time >= atkCd && !isAtk) {
    atkCd += 1.0f;
    // The limit is squared, so 9 means 3 units. A missing target gives an infinite distance, which
    // is why Strike can use m_TargetTran unchecked.
    if (SqrDistanceToTarget() <= kSqrReach) Strike();
    // Out of reach the strike is spent all the same.
    isAtk = true;
  }
  if (time >= 1.0f) Finish();
}

void KnifeAtkAction::Strike() {
  const engine::Ref<Npc> self = SelfBody();
  if (!self || !m_SelfTran) return;
  const std::string weapon(engine::EnumNames<NpcWeapon>::Name(self->EquipWeapon()));
  const engine::Vector3 forward = m_SelfTran->forward();
  const int layer = m_TargetTran->gameObject().layer();
  // A target on another layer takes no damage and makes no sound.
  if (layer == GameLayers::NpcBody) {
    if (const engine::Ref<Npc> victim = m_TargetTran->GetComponent<Npc>())
      victim->Hit(self->NpcName(), weapon, m_Damage, false, forward, {});
    PlayKnifeSound();
  } else if (layer == GameLayers::Player) {
    PlayKnifeSound();
    NpcPlayerLink::ApplyDamage(forward * -1.0f, self->NpcName(), weapon, m_Damage, false);
  }
}

// Heard from where the player stands.
void KnifeAtkAction::PlayKnifeSound() const {
  const engine::Ref<engine::Transform> player = NpcPlayerLink::Transform();
  if (!player || !m_SelfTran) return;
  const float d = engine::Vector3::Distance(m_SelfTran->position(), player->position());
  // Volume falls in a straight line: 10 units away gives 0.75, and from 40 units on nothing is
  // played.
  const float volume = (kSoundRange - d) / kSoundRange;
  if (volume > 0.0f)
    QM01::MatchState::Current().PlaySound("knife_hit" + std::to_string(engine::Random::Range(1, 4)),
                                          volume);
}
