/*
 * Draws a random idle time on entry and counts it down by frame time.
 */
#include "npc/actions/SquatIdleAction.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "npc/AIConfig.h"

void SquatIdleAction::Enter() {
  NpcAction::Enter();
  IdleTime = engine::Random::Range(AIConfig::MinIdleTime, AIConfig::MaxIdleTime);
}

void SquatIdleAction::Execute() {
  NpcAction::Execute();
  // Tested before the subtraction, so the finish comes one frame after the time runs out.
  if (IdleTime <= 0.0f) Finish();
  IdleTime -= engine::Time::deltaTime();
}
