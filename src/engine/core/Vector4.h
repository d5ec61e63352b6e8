/*
 * Provides a four-float value type whose w takes part in lengths, dot products, interpolation and
 * comparison just like the other components. It follows the same pattern as Vector3: small lengths
 * normalise to zero, Lerp clamps and LerpUnclamped does not, and equality has a tolerance.
 * Implicit conversions link it to Vector3, filling w with zero one way and discarding it the
 * other.
 */
#pragma once
#include <cmath>

#include "engine/core/Vector3.h"

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f)
      : x(x_), y(y_), z(z_), w(w_) {}
  // A caller that needs another w must set it afterwards. A Vector2 does not convert implicitly,
  // because the language allows only one user-defined conversion in a chain.
  constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
  // Drops w without dividing by it, so this is no perspective divide.
  constexpr operator Vector3() const { return {x, y, z}; }

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // There is no range check: an index other than 0, 1 or 2 selects w.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

  float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // The length includes w, so the x, y, z part of the result is generally not a unit vector by
  // itself.
  Vector4 normalized() const {
    const float m = magnitude();
    return m > 1e-5f ? Vector4{x / m, y / m, z / m, w / m} : zero();
  }
  void Normalize() { *this = normalized(); }

  static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(Vector4 a, Vector4 b) {
    return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}.magnitude();
  }
  static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t};
  }
  static Vector4 Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
  }
  // Distance is measured over four components. From zero towards (2, 2, 2, 2) it is 4, so a step
  // of 1 makes s = 0.25 and moves each component by 0.5.
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 to{target.x - current.x, target.y - current.y, target.z - current.z,
                     target.w - current.w};
    const float sqr = to.sqrMagnitude();
    // An exact match returns here, before the division by the distance.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
      return target;
    const float s = maxDistanceDelta / std::sqrt(sqr);
    return {current.x + to.x * s, current.y + to.y * s, current.z + to.z * s, current.w + to.w * s};
  }
  // The target b need not be normalised: (1, 2, 3, 4) onto (0, 0, 0, 2) has f = 8 / 4 = 2 and
  // gives (0, 0, 0, 4). A zero b gives zero.
  static Vector4 Project(Vector4 a, Vector4 b) {
    const float sqr = Dot(b, b);
    if (sqr == 0.0f) return zero();
    const float f = Dot(a, b) / sqr;
    return {b.x * f, b.y * f, b.z * f, b.w * f};
  }
  static Vector4 Scale(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  // When one component is NaN, fmin and fmax return the other one.
  static Vector4 Min(Vector4 a, Vector4 b) {
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z), std::fmin(a.w, b.w)};
  }
  static Vector4 Max(Vector4 a, Vector4 b) {
    return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z), std::fmax(a.w, b.w)};
  }

  Vector4& operator+=(Vector4 o) { return x += o.x, y += o.y, z += o.z, w += o.w, *this; }
  Vector4& operator-=(Vector4 o) { return x -= o.x, y -= o.y, z -= o.z, w -= o.w, *this; }
  Vector4& operator*=(float s) { return x *= s, y *= s, z *= s, w *= s, *this; }
  Vector4& operator/=(float s) { return x /= s, y /= s, z /= s, w /= s, *this; }
};

inline Vector4 operator+(Vector4 a, Vector4 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
inline Vector4 operator-(Vector4 a, Vector4 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
inline Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
inline Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
inline Vector4 operator*(float s, Vector4 a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
inline Vector4 operator/(Vector4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
// Approximate: vectors less than about 1e-5 apart, w included, are equal. The relation is not
// transitive, so it does not suit hashing or sorted keys.
inline bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
inline bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

}  // namespace engine
