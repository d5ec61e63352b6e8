#pragma once
#include <functional>

#include "engine/core/Vector3.h"
#include "engine/ui/Tween.h"

namespace engine {

// Kicks a vector by `punch` and lets it swing back to where it started, `vibrato` swings per
// second, fading out over the duration. `elasticity` (0..1) scales the swings past the start
// value: 0 only moves between the start and the punch. Always ends exactly on the start value.
class PunchTween : public Tween {
 public:
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(const Vector3&)>;

  PunchTween(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato,
             float elasticity);

  // Offset from the start value at eased progress t.
  static Vector3 Offset(Vector3 punch, float duration, int vibrato, float elasticity, float t);

 protected:
  void Startup() override { start_ = getter_(); }
  void Apply(float t, int loop) override;

 private:
  Getter getter_;
  Setter setter_;
  Vector3 punch_;
  int vibrato_;
  float elasticity_;
  Vector3 start_;
};

}  // namespace engine
