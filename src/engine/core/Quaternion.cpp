/*
 * Builds, converts, combines and interpolates rotations. Most results pass through Normalize, so
 * rounding does not build up over repeated use. A quaternion and its negation describe the same
 * turn, so the interpolation and angle functions look at the sign of the dot product or drop it.
 * Inputs without a usable direction or length give identity or zero angles instead of dividing by
 * zero. Trigonometry is done largely in double and narrowed to float for storage.
 */
#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;
// Between two unit quaternions this margin is a turn of about 0.16 degrees, and between two unit
// vectors about 0.08.
constexpr float kDotEpsilon = 1e-6f;

// Rotation from an orthonormal basis given as the matrix columns right, up, forward.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  const float m00 = r.x, m10 = r.y, m20 = r.z;
  const float m01 = u.x, m11 = u.y, m21 = u.z;
  const float m02 = f.x, m12 = f.y, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch solves for one component first and divides by s, which is four times that
  // component. Picking a large one keeps the divisor well away from zero. For a half turn about X
  // the diagonal is 1, -1, -1: the trace is -1, the second branch gives s = 4 and x = 1.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Quaternion::Normalize(q);
}

float WrapDegrees(double degrees) {
  double d = std::fmod(degrees, 360.0);
  // The remainder keeps the sign of the input, so -90 becomes 270.
  if (d < 0.0) d += 360.0;
  const float f = static_cast<float>(d);
  // A tiny negative angle plus 360 can round to exactly 360 as a float, which would break the
  // half-open range.
  return f >= 360.0f ? 0.0f : f;
}

// Sine and cosine of a half angle as floats. A zero angle (many axes of a joint's pose) needs
// no library call: sin(±0) is that same zero and cos(±0) is 1, exactly.
struct HalfTurn {
  float sin;
  float cos;
};

HalfTurn HalfTurnOf(double radians) {
  if (radians == 0.0) return {static_cast<float>(radians), 1.0f};
  return {static_cast<float>(std::sin(radians)), static_cast<float>(std::cos(radians))};
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
  const HalfTurn hx = HalfTurnOf(degrees.x * kDeg2Rad * 0.5);
  const HalfTurn hy = HalfTurnOf(degrees.y * kDeg2Rad * 0.5);
  const HalfTurn hz = HalfTurnOf(degrees.z * kDeg2Rad * 0.5);
  const Quaternion qx{hx.sin, 0.0f, 0.0f, hx.cos};
  const Quaternion qy{0.0f, hy.sin, 0.0f, hy.cos};
  const Quaternion qz{0.0f, 0.0f, hz.sin, hz.cos};
  // Z is applied first, then X, then Y.
  return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
  // The length is divided out first, so a quaternion that has drifted from unit length still gives
  // correct angles.
  const double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
  if (n == 0.0) return Vector3::zero();
  const double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
  // These are elements of the rotation matrix, named by row and column. For the order Y * X * Z,
  // m12 is minus the sine of X, and the other two angles come from ratios in which the cosine of X
  // cancels.
  const double m12 = 2.0 * (qy * qz - qw * qx);
  const double m02 = 2.0 * (qx * qz + qw * qy);
  const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  const double m10 = 2.0 * (qx * qy + qw * qz);
  const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  // Rounding can push the sine just past 1, where asin would return NaN.
  const double sinX = std::clamp(-m12, -1.0, 1.0);
  double ex, ey, ez;
  // The limit is about 0.08 degrees from vertical. Closer than that, both arguments of each atan2
  // approach zero and the angles become noise. Euler(90, 30, 10) comes back as (90, 20, 0), the
  // same rotation.
  if (std::fabs(sinX) < 0.999999) {
    ex = std::asin(sinX);
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // Looking straight up or down: Y and Z turn about the same axis, so Z takes none of it.
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    ex = std::copysign(3.14159265358979323846 / 2.0, sinX);
    ey = std::atan2(-m20, m00);
    ez = 0.0;
  }
  return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

// The axis may have any length; one that normalises to zero gives identity.
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.0f) return identity();
  const double half = degrees * kDeg2Rad * 0.5;
  const float s = static_cast<float>(std::sin(half));
  return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  Vector3 r = Vector3::Cross(up, f);
  // Up is parallel to forward, or zero, so there is no sideways direction to build a basis from.
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
  r.Normalize();
  // Up is rebuilt from the other two axes, because the given one need not be perpendicular to
  // forward.
  return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
  const float d = Vector3::Dot(a, b);
  if (d >= 1.0f - kDotEpsilon) return identity();
  if (d <= -1.0f + kDotEpsilon) {
    // Opposite directions: any perpendicular axis does the half turn.
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    // Right was itself nearly parallel to the vector, so up is used instead.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  // The cross product has length sin(angle) and w is 1 + cos(angle). Their ratio is tan(angle /
  // 2), so normalising gives the half-angle quaternion with no trigonometric call. At 90 degrees
  // both are 1 and become 0.707. Opposite vectors would give all zeros, hence the branch above.
  const Vector3 c = Vector3::Cross(a, b);
  return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Inverse(Quaternion q) {
  const float n = Dot(q, q);
  if (n == 0.0f) return identity();
  // Dividing by the squared length makes this a true inverse even when q is not of unit length.
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  // Negating b keeps its rotation but takes the shorter way round.
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Below about 3.6 degrees of turn the sine used as divisor gets small, and a straight blend is
  // practically the same.
  if (d > 0.9995f) return LerpUnclamped(a, b, t);
  const float theta = std::acos(std::min(d, 1.0f));
  const float s = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / s;
  const float wb = std::sin(t * theta) / s;
  return Normalize(
      {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Normalize(
      {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

// With 90 degrees to go and a limit of 30, t is 1/3. The cap at 1 prevents overshoot; a negative
// limit turns away from the goal.
Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The dot product is the cosine of half the turn, hence the doubling below. Its absolute value
  // selects the shorter turn.
  const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  return d > 1.0f - kDotEpsilon ? 0.0f : static_cast<float>(std::acos(d) * 2.0 * kRad2Deg);
}

// The sign counts here: q and -q compare unequal although Angle gives 0 for them.
bool operator==(Quaternion a, Quaternion b) { return Quaternion::Dot(a, b) > 1.0f - kDotEpsilon; }

}  // namespace engine
