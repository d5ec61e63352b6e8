/*
 * Builds, combines, inverts and applies 4x4 transforms for column vectors. Elements go through the
 * (row, column) accessor, so the formulas read as written on paper whatever the storage order;
 * only the equality test walks the raw array. In a product the right-hand matrix acts first. The
 * determinant and the inverse start from the same set of 2x2 minors, computed in double and
 * narrowed to float at the end.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::identity() {
  Matrix4x4 r;
  r(0, 0) = r(1, 1) = r(2, 2) = r(3, 3) = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
  Matrix4x4 r = identity();
  r(0, 3) = t.x;
  r(1, 3) = t.y;
  r(2, 3) = t.z;
  return r;
}

// The columns of a rotation matrix are the turned unit axes, so rotating right, up and forward
// yields the whole upper 3x3 block.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  const Vector3 c0 = q * Vector3::right();
  const Vector3 c1 = q * Vector3::up();
  const Vector3 c2 = q * Vector3::forward();
  Matrix4x4 r = identity();
  r.SetColumn(0, {c0.x, c0.y, c0.z, 0.0f});
  r.SetColumn(1, {c1.x, c1.y, c1.z, 0.0f});
  r.SetColumn(2, {c2.x, c2.y, c2.z, 0.0f});
  return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
  Matrix4x4 r;
  r(0, 0) = s.x;
  r(1, 1) = s.y;
  r(2, 2) = s.z;
  r(3, 3) = 1.0f;
  return r;
}

// Equals Translate * Rotate * Scale without the two full products: scaling first means multiplying
// each rotation column by its axis's factor, and the translation simply fills the last column.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  Matrix4x4 r = Rotate(rotation);
  for (int c = 0; c < 3; ++c)
    for (int row = 0; row < 3; ++row) r(row, c) *= scale[c];
  r(0, 3) = position.x;
  r(1, 3) = position.y;
  r(2, 3) = position.z;
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
  // Dividing by 360 rather than 180 converts to radians and halves the angle in one go. A 90
  // degree view gives tan(45) = 1, so cot is 1.
  const float cot = 1.0f / std::tan(fovDegrees * 3.14159265358979f / 360.0f);
  Matrix4x4 r;
  r(0, 0) = cot / aspect;
  r(1, 1) = cot;
  // Depth is for a camera looking down negative z. With near 1 and far 3 these two entries are -2
  // and -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1. Near and far must differ.
  r(2, 2) = (zFar + zNear) / (zNear - zFar);
  r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
  // Puts -z into w, which the later divide uses to shrink distant points. The element at (3, 3)
  // must stay zero for this, so the matrix starts from zero and not from identity.
  r(3, 2) = -1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
  Matrix4x4 r = identity();
  // Each axis is scaled to a width of 2 and then shifted to centre on zero. With left 0 and right
  // 10 the scale is 0.2 and the shift -1, so x = 0 lands on -1 and x = 10 on 1. Opposite bounds
  // must differ.
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  // Negative because, as in Perspective, visible points have negative z while depth grows with
  // distance.
  r(2, 2) = -2.0f / (zFar - zNear);
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return r;
}

void Matrix4x4::SetColumn(int i, Vector4 c) {
  for (int row = 0; row < 4; ++row) (*this)(row, i) = c[row];
}

void Matrix4x4::SetRow(int i, Vector4 r) {
  for (int c = 0; c < 4; ++c) (*this)(i, c) = r[c];
}

namespace {

// The 2x2 minors of the top two and bottom two rows, shared by the determinant and inverse.
struct Minors {
  // Indexes 0 to 5 stand for the column pairs 01, 02, 03, 12, 13 and 23, in both arrays. Hence
  // s[i] and c[5 - i] use complementary columns.
  double s[6];
  double c[6];
};

Minors MinorsOf(const Matrix4x4& a) {
  // Widened before multiplying, because the differences of products below can cancel and would
  // lose much of their precision in float.
  auto e = [&](int r, int c) { return static_cast<double>(a(r, c)); };
  Minors m;
  m.s[0] = e(0, 0) * e(1, 1) - e(1, 0) * e(0, 1);
  m.s[1] = e(0, 0) * e(1, 2) - e(1, 0) * e(0, 2);
  m.s[2] = e(0, 0) * e(1, 3) - e(1, 0) * e(0, 3);
  m.s[3] = e(0, 1) * e(1, 2) - e(1, 1) * e(0, 2);
  m.s[4] = e(0, 1) * e(1, 3) - e(1, 1) * e(0, 3);
  m.s[5] = e(0, 2) * e(1, 3) - e(1, 2) * e(0, 3);
  m.c[5] = e(2, 2) * e(3, 3) - e(3, 2) * e(2, 3);
  m.c[4] = e(2, 1) * e(3, 3) - e(3, 1) * e(2, 3);
  m.c[3] = e(2, 1) * e(3, 2) - e(3, 1) * e(2, 2);
  m.c[2] = e(2, 0) * e(3, 3) - e(3, 0) * e(2, 3);
  m.c[1] = e(2, 0) * e(3, 2) - e(3, 0) * e(2, 2);
  m.c[0] = e(2, 0) * e(3, 1) - e(3, 0) * e(2, 1);
  return m;
}

// Laplace expansion along the top two rows: each top minor times the bottom minor of the other two
// columns, with alternating signs set by the column pair.
double Determinant(const Minors& m) {
  return m.s[0] * m.c[5] - m.s[1] * m.c[4] + m.s[2] * m.c[3] + m.s[3] * m.c[2] - m.s[4] * m.c[1] +
         m.s[5] * m.c[0];
}

}  // namespace

float Matrix4x4::determinant() const { return static_cast<float>(Determinant(MinorsOf(*this))); }

Matrix4x4 Matrix4x4::inverse() const {
  const Minors m = MinorsOf(*this);
  const double det = Determinant(m);
  // Only an exact zero counts as singular; a nearly singular matrix still gets an inverse, with
  // very large elements.
  if (det == 0.0) return zero();
  const double k = 1.0 / det;
  auto e = [&](int r, int c) { return static_cast<double>((*this)(r, c)); };
  // The adjugate, already transposed. The first two columns combine the top rows with the bottom
  // minors, the last two combine the bottom rows with the top minors. A sign or index changed here
  // must agree with the order in MinorsOf.
  const double out[4][4] = {{e(1, 1) * m.c[5] - e(1, 2) * m.c[4] + e(1, 3) * m.c[3],
                             -e(0, 1) * m.c[5] + e(0, 2) * m.c[4] - e(0, 3) * m.c[3],
                             e(3, 1) * m.s[5] - e(3, 2) * m.s[4] + e(3, 3) * m.s[3],
                             -e(2, 1) * m.s[5] + e(2, 2) * m.s[4] - e(2, 3) * m.s[3]},
                            {-e(1, 0) * m.c[5] + e(1, 2) * m.c[2] - e(1, 3) * m.c[1],
                             e(0, 0) * m.c[5] - e(0, 2) * m.c[2] + e(0, 3) * m.c[1],
                             -e(3, 0) * m.s[5] + e(3, 2) * m.s[2] - e(3, 3) * m.s[1],
                             e(2, 0) * m.s[5] - e(2, 2) * m.s[2] + e(2, 3) * m.s[1]},
                            {e(1, 0) * m.c[4] - e(1, 1) * m.c[2] + e(1, 3) * m.c[0],
                             -e(0, 0) * m.c[4] + e(0, 1) * m.c[2] - e(0, 3) * m.c[0],
                             e(3, 0) * m.s[4] - e(3, 1) * m.s[2] + e(3, 3) * m.s[0],
                             -e(2, 0) * m.s[4] + e(2, 1) * m.s[2] - e(2, 3) * m.s[0]},
                            {-e(1, 0) * m.c[3] + e(1, 1) * m.c[1] - e(1, 2) * m.c[0],
                             e(0, 0) * m.c[3] - e(0, 1) * m.c[1] + e(0, 2) * m.c[0],
                             -e(3, 0) * m.s[3] + e(3, 1) * m.s[1] - e(3, 2) * m.s[0],
                             e(2, 0) * m.s[3] - e(2, 1) * m.s[1] + e(2, 2) * m.s[0]}};
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 4; ++c) r(row, c) = static_cast<float>(out[row][c] * k);
  return r;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 4; ++c) r(row, c) = (*this)(c, row);
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Vector4 h = *this * Vector4{p.x, p.y, p.z, 1.0f};
  // The transformed w must not be zero. After Perspective it is -z, so points in the camera's own
  // plane have no image.
  const float inv = 1.0f / h.w;
  return {h.x * inv, h.y * inv, h.z * inv};
}

// Gives the same result as MultiplyPoint when the bottom row is 0, 0, 0, 1, but saves the divide.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
          a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
          a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// For directions and offsets: leaving out the fourth column means translation has no effect, while
// rotation and scale still apply.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  const Matrix4x4& a = *this;
  return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z,
          a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
          a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

// The sum goes into a fresh matrix, so the operands may be the same object.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int c = 0; c < 4; ++c) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, c);
      r(row, c) = sum;
    }
  return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  Vector4 r;
  for (int row = 0; row < 4; ++row)
    r[row] = a(row, 0) * v.x + a(row, 1) * v.y + a(row, 2) * v.z + a(row, 3) * v.w;
  return r;
}

// Exact comparison with no tolerance: matrices reached by different calculations may differ in the
// last bit, and a NaN element makes a matrix unequal even to itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int i = 0; i < 16; ++i)
    if (a.m[i] != b.m[i]) return false;
  return true;
}

}  // namespace engine
