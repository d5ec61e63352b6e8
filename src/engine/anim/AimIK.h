#pragma once
#include <cstdint>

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

 private:
  // What a solve that turned nothing saw. While neither transform has moved since (their world
  // versions hold) and the settings are the same, solving again would turn nothing either.
  struct Settled {
    Ref<Transform> aim;
    Ref<Transform> goal;
    std::uint64_t aimVersion = 0;
    std::uint64_t goalVersion = 0;
    Vector3 axis;
    float weight = 0.0f;
    bool valid = false;
  };

  bool StillSettled(const Transform& aim, const Transform& goal, float weight) const;
  void Settle(const Transform& aim, const Transform& goal, float weight);

  Settled settled_;
};

}  // namespace engine
