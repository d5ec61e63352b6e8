#pragma once
#include "engine/scene/Component.h"
#include "player/scenery/ISceneryTarget.h"

namespace engine {
class Collider;
}

// A mine: a solid body of the player or an NPC entering its trigger, or any hit, sets off the
// explosive on its object.
class MineExplosion : public engine::Component, public ISceneryTarget {
 public:
  static void Describe(engine::Fields&) {}

  void ApplyDamage(float damage) override;
  void OnTriggerEnter(engine::Collider& other) override;
};
