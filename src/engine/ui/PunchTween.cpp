/*
 * Swings a vector around the value read at startup: each step adds a fading sine offset to that
 * start and hands the sum to the setter.
 */
#include "engine/ui/PunchTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

PunchTween::PunchTween(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato,
                       float elasticity)
    : Tween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      vibrato_(vibrato),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

Vector3 PunchTween::Offset(Vector3 punch, float duration, int vibrato, float elasticity, float t) {
  // Both ends give an exact zero, which the sine of a rounded float would not guarantee.
  if (t >= 1.0f || t <= 0.0f) return Vector3::zero();
  const float swings = std::max(1.0f, static_cast<float>(vibrato) * duration);
  const float wave = std::sin(2.0f * 3.14159265358979f * swings * t);
  const float side = wave < 0.0f ? elasticity : 1.0f;
  // With duration 0.5 and vibrato 10 there are 5 swings; t = 0.05 is the first peak, giving punch
  // * 0.95.
  return punch * (wave * side * (1.0f - t));
}

void PunchTween::Apply(float t, int) {
  setter_(start_ + Offset(punch_, duration(), vibrato_, elasticity_, t));
}

}  // namespace engine
