/*
 * Provides the three-float counterpart of Vector2, adding cross products, projections and angles
 * signed about an axis. It converts implicitly to and from Vector2, so either type can be passed
 * where the other is expected. Directions follow one convention, with x to the right, y up and z
 * forward. Functions taking a direction differ in whether it must be normalised: Project divides
 * by the squared length, while Reflect does not.
 */
#pragma once
#include <cmath>
#include <limits>

#include "engine/core/Vector2.h"

namespace engine {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Two-way conversion with Vector2 drops or zeroes z, as 2D code relies on.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
  constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

  // There is no range check: an index other than 0 or 1 selects z.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Lengths of 1e-5 or less yield zero instead of a direction, so callers that need a unit vector
  // must handle that case.
  Vector3 normalized() const {
    const float m = magnitude();
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
  }
  void Normalize() { *this = normalized(); }

  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters, since swapping the arguments negates the result: right cross up is forward, up
  // cross right is back. Parallel inputs give zero.
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) {
    return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.magnitude();
  }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
  }
  // Lands exactly on the target once it is within reach; a negative step moves away. From the
  // origin towards (0, 3, 4) a step of 2.5 makes s = 0.5 and gives (0, 1.5, 2).
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 to{target.x - current.x, target.y - current.y, target.z - current.z};
    const float sqr = to.sqrMagnitude();
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
      return target;
    const float s = maxDistanceDelta / std::sqrt(sqr);
    return {current.x + to.x * s, current.y + to.y * s, current.z + to.z * s};
  }
  // Unsigned angle in degrees, 0 for a zero vector.
  static float Angle(Vector3 from, Vector3 to) {
    // One square root of the product replaces two separate lengths, so neither input needs to be
    // normalised.
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    float c = Dot(from, to) / denom;
    // Keeps rounding from taking the cosine out of the range acos accepts.
    c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
    return std::acos(c) * 57.29578f;
  }
  // Positive when the turn from `from` to `to` is clockwise looking down `axis`.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Only the sign of the dot product is used, so the axis may have any length. From right to up
    // is +90 about forward and -90 about back. Parallel vectors, or an axis at right angles to the
    // cross product, count as positive.
    const float sign = Dot(axis, Cross(from, to)) >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
  }
  // Shortens without turning: (0, 6, 8) with a limit of 5 becomes (0, 3, 4). Vectors already
  // within the limit come back unchanged, bit for bit.
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    if (v.sqrMagnitude() <= maxLength * maxLength) return v;
    const Vector3 n = v.normalized();
    return {n.x * maxLength, n.y * maxLength, n.z * maxLength};
  }
  // Dividing by the squared length lets onNormal have any length. For (2, 3, 0) onto (0, 2, 0), f
  // = 6 / 4 = 1.5 and the result is (0, 3, 0).
  static Vector3 Project(Vector3 v, Vector3 onNormal) {
    const float sqr = Dot(onNormal, onNormal);
    // No positive float is below denorm_min, so this catches a squared length of exactly zero,
    // including one that underflowed.
    if (sqr < std::numeric_limits<float>::denorm_min()) return zero();
    const float f = Dot(v, onNormal) / sqr;
    return {onNormal.x * f, onNormal.y * f, onNormal.z * f};
  }
  // Removes the part along the normal. A zero normal projects to zero, so v comes back unchanged.
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    const Vector3 p = Project(v, planeNormal);
    return {v.x - p.x, v.y - p.y, v.z - p.z};
  }
  // Assumes a unit normal; another length would scale the correction by its square.
  static Vector3 Reflect(Vector3 dir, Vector3 normal) {
    const float f = -2.0f * Dot(normal, dir);
    return {f * normal.x + dir.x, f * normal.y + dir.y, f * normal.z + dir.z};
  }
  // The component-wise product that keeps z; the * operators below take a float on one side.
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Min(Vector3 a, Vector3 b) {
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
  }
  static Vector3 Max(Vector3 a, Vector3 b) {
    return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
  }

  Vector3& operator+=(Vector3 o) { return x += o.x, y += o.y, z += o.z, *this; }
  Vector3& operator-=(Vector3 o) { return x -= o.x, y -= o.y, z -= o.z, *this; }
  Vector3& operator*=(float s) { return x *= s, y *= s, z *= s, *this; }
  Vector3& operator/=(float s) { return x /= s, y /= s, z /= s, *this; }
};

inline Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
inline Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
inline Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
// Equality is approximate, as the game's comparisons of positions expect.
inline bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
// Follows the tolerance of ==, so a NaN component makes vectors unequal even to themselves.
inline bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

}  // namespace engine
