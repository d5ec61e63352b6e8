#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

// Column-major 4x4 matrix for column vectors: m[column * 4 + row].
struct Matrix4x4 {
  float m[16] = {};

  static Matrix4x4 zero() { return {}; }
  static Matrix4x4 identity();
  static Matrix4x4 Translate(Vector3 t);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 s);
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  // Clip space with depth in [-1, 1]; fov is vertical, in degrees.
  static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  float& operator()(int row, int column) { return m[column * 4 + row]; }
  float operator()(int row, int column) const { return m[column * 4 + row]; }
  Vector4 GetColumn(int i) const { return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]}; }
  Vector4 GetRow(int i) const { return {m[i], m[4 + i], m[8 + i], m[12 + i]}; }
  void SetColumn(int i, Vector4 c);
  void SetRow(int i, Vector4 r);

  float determinant() const;
  // Zero matrix when singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;

  // With the perspective divide.
  Vector3 MultiplyPoint(Vector3 p) const;
  // Affine only: ignores the bottom row.
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace engine
