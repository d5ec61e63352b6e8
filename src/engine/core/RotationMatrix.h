#pragma once
#include "engine/core/Vector3.h"

namespace engine {

// A unit quaternion's rotation as the 3x3 matrix its product with a vector works through. The
// quaternion product is written with it, so a kept matrix turns a vector to the same bits as the
// quaternion it came from, without working the matrix out again.
struct RotationMatrix {
  float m00 = 1.0f, m01 = 0.0f, m02 = 0.0f;
  float m10 = 0.0f, m11 = 1.0f, m12 = 0.0f;
  float m20 = 0.0f, m21 = 0.0f, m22 = 1.0f;

  static RotationMatrix Of(float x, float y, float z, float w) {
    const float x2 = x * 2.0f, y2 = y * 2.0f, z2 = z * 2.0f;
    const float xx = x * x2, yy = y * y2, zz = z * z2;
    const float xy = x * y2, xz = x * z2, yz = y * z2;
    const float wx = w * x2, wy = w * y2, wz = w * z2;
    return {1.0f - (yy + zz), xy - wz, xz + wy, xy + wz,         1.0f - (xx + zz),
            yz - wx,          xz - wy, yz + wx, 1.0f - (xx + yy)};
  }

  Vector3 operator*(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
  }
};

}  // namespace engine
