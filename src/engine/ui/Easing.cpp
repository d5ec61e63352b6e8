/*
 * Computes eased progress from linear progress. Evaluate picks the curve; short formulas sit in
 * its switch, longer ones in the helpers above it. Most in-out curves are built by InOut from the
 * matching in curve, while sine and elastic have closed forms of their own. The helpers keep no
 * state, so calls are independent.
 */
#include "engine/ui/Easing.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// Depth of the pull-back: InBack stays below zero until t = k / (k + 1), about 0.63, and dips to
// about -0.1.
constexpr float kBack = 1.70158f;
// InOut halves its curve's output, so the constant is raised to keep the dip near -0.1 after
// halving.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at height 1, with lows at 0, 0.75, 0.9375 and 0.984375. For t = 0.5 the
// second applies: 7.5625 * (0.5 - 0.5455)^2 + 0.75 is about 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InElastic(float t) {
  // The ends are pinned because the decaying power never reaches zero; at t = 0 the formula gives
  // about -0.0005.
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
}

float OutElastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
}

float InOutElastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  constexpr float c = 2.0f * kPi / 4.5f;
  // Both halves give 0.5 at t = 0.5, where the sine is -1, so the curve has no jump.
  if (t < 0.5f)
    return -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2;
  return std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c) / 2 + 1.0f;
}

// 2^-10 is about 0.001, not 0, hence the exact value at the flat end.
float InExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f); }
float OutExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); }

// In-out curves mirror the in curve: the first half runs it at double speed, the second half
// runs its reflection.
template <class F>
float InOut(F in, float t) {
  // With InQuad, t = 0.75 gives 1 - 0.5^2 / 2 = 0.875. The halves join at 0.5 only if in(1) is 1.
  return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

float InPow(float t, int power) {
  float v = 1.0f;
  for (int i = 0; i < power; ++i) v *= t;
  return v;
}

float OutPow(float t, int power) { return 1.0f - InPow(1.0f - t, power); }

}  // namespace

// t is not clamped here: Linear hands back 1.2 for 1.2, while the elastic curves stop at 0 and 1.
float Easing::Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return InPow(t, 2);
    case Ease::OutQuad:
      return OutPow(t, 2);
    case Ease::InOutQuad:
      return InOut([](float x) { return InPow(x, 2); }, t);
    case Ease::InCubic:
      return InPow(t, 3);
    case Ease::OutCubic:
      return OutPow(t, 3);
    case Ease::InOutCubic:
      return InOut([](float x) { return InPow(x, 3); }, t);
    case Ease::InQuart:
      return InPow(t, 4);
    case Ease::OutQuart:
      return OutPow(t, 4);
    case Ease::InOutQuart:
      return InOut([](float x) { return InPow(x, 4); }, t);
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return OutExpo(t);
    case Ease::InOutExpo:
      if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
      return InOut(InExpo, t);
    case Ease::InBack:
      return t * t * ((kBack + 1.0f) * t - kBack);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
    }
    case Ease::InOutBack:
      return InOut([](float x) { return x * x * ((kBackInOut + 1.0f) * x - kBackInOut); }, t);
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return OutElastic(t);
    case Ease::InOutElastic:
      return InOutElastic(t);
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut([](float x) { return 1.0f - OutBounce(1.0f - x); }, t);
  }
  return t;
}

}  // namespace engine
