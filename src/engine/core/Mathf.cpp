/*
 * Scalar maths that needs more than a one-line body: wrapping, stepping, smoothing and rounding.
 * The angle functions share one route: Repeat wraps the raw difference, DeltaAngle makes it the
 * short signed turn, and the scalar versions then work on current plus that turn. Their results
 * are therefore not wrapped back into a 0 to 360 range. The only state is the velocity, which
 * SmoothDamp reads and updates through the caller's reference, so the caller must keep it between
 * frames.
 */
#include "engine/core/Mathf.h"

namespace engine {

// Also works with a above b: 7.5 between 10 and 5 gives -2.5 / -5 = 0.5.
float Mathf::InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// Returns the target itself once in reach, so repeated calls end exactly on it. A negative
// maxDelta moves away.
float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::DeltaAngle(float current, float target) {
  // From 10 to 350 Repeat gives 340, which becomes -20.
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  // Keeps omega finite when smoothTime is zero or negative.
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Rational approximation of exp(-x), which stays between 0 and 1 for long frames.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float goal = target;
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  if ((goal - current > 0.0f) == (output > goal)) {
    // Arrived or would pass the goal: stop on it. The velocity is set to zero outright because
    // dividing the zero distance by a zero delta time (a paused game) would make it NaN.
    output = goal;
    currentVelocity = 0.0f;
  }
  return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Repeat(float t, float length) {
  // A difference of -340 has floor -1, giving 20.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}

bool Mathf::Approximately(float a, float b) {
  // The tolerance is relative, with a tiny floor so that two zeros still match.
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float f) {
  if (!std::isfinite(f)) return f;
  const float lower = std::floor(f);
  const float fraction = f - lower;  // exact for floats
  if (fraction > 0.5f) return lower + 1.0f;
  if (fraction < 0.5f) return lower;
  // 2.5 goes to 2 and 3.5 to 4.
  return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

}  // namespace engine
