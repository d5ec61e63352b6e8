#include "npc/actions/NpcAction.h"

#include "engine/core/Time.h"

bool NpcAction::TickAttackBout(engine::Ref<engine::Transform>& target, float& time) {
  if (!Has(GameDataType::AtkTarget)) {
    Finish();
    return false;
  }
  target = TransformOrNone(GameDataType::AtkTarget);
  time -= engine::Time::deltaTime();
  if (time <= 0.0f) Finish();
  if (!target) {
    Remove(GameDataType::AtkTarget);
    Finish();
    return false;
  }
  return true;
}
