#pragma once
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// Turns `aimTransform` after animation each frame so that its `axis` (local) points at
// `target`, by `positionWeight` of the way (0 leaves it, 1 points it exactly). Does nothing
// while disabled or without either transform.
class AimIK : public Component {
 public:
  Ref<Transform> aimTransform;
  Vector3 axis = Vector3::forward();
  Ref<Transform> target;
  float positionWeight = 1.0f;

  static void Describe(Fields& f);

  // The turn LateUpdate makes; callable by hand after moving things.
  void Solve();

 protected:
  void LateUpdate() override { Solve(); }
};

}  // namespace engine
