/*
 * A missing target key ends the bout before the clock moves; a key holding an empty reference is
 * erased after the clock has run.
 */
#include "npc/actions/NpcAction.h"

#include "engine/core/Time.h"

bool NpcAction::TickAttackBout(engine::Ref<engine::Transform>& target, float& time) {
  const engine::Ref<engine::Transform>* held = HeldAtkTarget();
  if (!held) {
    Finish();
    return false;
  }
  target = *held;
  time -= engine::Time::deltaTime();
  if (time <= 0.0f) Finish();
  if (!target) {
    Remove(GameDataType::AtkTarget);
    Finish();
    return false;
  }
  return true;
}
