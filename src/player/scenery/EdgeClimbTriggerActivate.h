#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}  // namespace engine

// Placed by a ledge: anything entering its trigger switches on the ledge's climb collider.
class EdgeClimbTriggerActivate : public engine::Component {
 public:
  engine::Ref<engine::Collider> triggerToActivate;

  static void Describe(engine::Fields& f);

  void OnTriggerEnter(engine::Collider& other) override;
};
