/*
 * Provides a two-float value type with the usual vector arithmetic. Methods return new values,
 * apart from Normalize, the compound assignments and the writable index operator, which change the
 * object. Lengths, distances and angles build on sqrMagnitude, and comparisons that need only an
 * ordering use squares to avoid a square root.
 */
#pragma once
#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }

  // There is no range check: an index other than 0 selects y.
  float& operator[](int i) { return i == 0 ? x : y; }
  float operator[](int i) const { return i == 0 ? x : y; }

  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Vectors of length 1e-5 or less give zero, since dividing by so small a length would magnify
  // rounding noise or divide by zero.
  Vector2 normalized() const {
    const float m = magnitude();
    return m > 1e-5f ? Vector2{x / m, y / m} : zero();
  }
  void Normalize() { *this = normalized(); }

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
  // Values of t outside 0 to 1 extrapolate: from 0 to 10, t = 1.5 gives 15. Lerp clamps t first.
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
  }
  // Stops at the target instead of overshooting; a negative step moves away from it. From (0, 0)
  // towards (3, 4) the distance is 5, so a step of 1 gives (0.6, 0.8).
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 to{target.x - current.x, target.y - current.y};
    const float sqr = to.sqrMagnitude();
    // The zero test also protects the division below when the step is negative.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
      return target;
    const float d = std::sqrt(sqr);
    return {current.x + to.x / d * maxDistanceDelta, current.y + to.y / d * maxDistanceDelta};
  }
  // Unsigned angle in degrees, 0 for a zero vector.
  static float Angle(Vector2 from, Vector2 to) {
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    float c = Dot(from, to) / denom;
    // Rounding can push the cosine just past 1 or -1, where acos returns NaN.
    c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
    return std::acos(c) * 57.29578f;
  }
  // Counter-clockwise positive.
  static float SignedAngle(Vector2 from, Vector2 to) {
    // The sign comes from the 2D cross product. Zero counts as positive, so opposite vectors give
    // +180.
    const float sign = from.x * to.y - from.y * to.x >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
  }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    if (v.sqrMagnitude() <= maxLength * maxLength) return v;
    const Vector2 n = v.normalized();
    return {n.x * maxLength, n.y * maxLength};
  }
  // The normal must have unit length for a true mirror image: (1, -1) off (0, 1) has f = 2 and
  // gives (1, 1).
  static Vector2 Reflect(Vector2 dir, Vector2 normal) {
    const float f = -2.0f * Dot(normal, dir);
    return {f * normal.x + dir.x, f * normal.y + dir.y};
  }
  // Turns the vector a quarter turn counter-clockwise: (1, 0) becomes (0, 1).
  static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // fmin and fmax work per component and prefer a number over NaN.
  static Vector2 Min(Vector2 a, Vector2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
  static Vector2 Max(Vector2 a, Vector2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }

  Vector2& operator+=(Vector2 o) { return x += o.x, y += o.y, *this; }
  Vector2& operator-=(Vector2 o) { return x -= o.x, y -= o.y, *this; }
  Vector2& operator*=(float s) { return x *= s, y *= s, *this; }
  Vector2& operator/=(float s) { return x /= s, y /= s, *this; }
};

inline Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
inline Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
inline Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
// Multiplies per component; Dot gives the scalar product.
inline Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
inline Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
inline Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
// Equality is approximate, as the game's comparisons of positions expect.
inline bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
// Defined through ==, so it shares the tolerance: points closer than about 1e-5 are not different.
inline bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

}  // namespace engine
