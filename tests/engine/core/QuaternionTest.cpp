/*
 * Fixes the conventions of Quaternion and Matrix4x4: a left-handed frame, Euler angles applied Z,
 * then X, then Y, and projections onto a clip range of -1 to 1. Most results are checked by
 * turning or mapping vectors within a tolerance. Two rotations are usually compared through Angle
 * or the absolute Dot, because q and -q turn vectors alike. Exact comparison is kept for cases
 * where a known value has to come back unchanged or two computations must agree to the bit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <utility>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct TurnCase {
  Vector3 euler;
  Vector3 input;
  Vector3 expected;
};

class EulerTurns : public ::testing::TestWithParam<TurnCase> {};

// Left-handed, Y up, Z forward: a positive Y turn moves forward to the right.
TEST_P(EulerTurns, RotateAxesTheLeftHandedWay) {
  const TurnCase c = GetParam();
  ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EulerTurns,
    ::testing::Values(TurnCase{{0, 90, 0}, Vector3::forward(), Vector3::right()},
                      TurnCase{{90, 0, 0}, Vector3::forward(), Vector3::down()},
                      TurnCase{{0, 0, 90}, Vector3::right(), Vector3::up()},
                      TurnCase{{0, -90, 0}, Vector3::forward(), Vector3::left()},
                      // Z first, then X, then Y: right -> up -> forward -> right.
                      TurnCase{{90, 90, 90}, Vector3::right(), Vector3::right()},
                      TurnCase{{90, 90, 90}, Vector3::up(), Vector3::forward()}));

TEST(Quaternion, EulerAppliesZThenXThenY) {
  const Vector3 e{30, 50, 70};
  // The rightmost factor acts on a vector first, so this product turns about Z, then X, then Y.
  const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up()) *
                              Quaternion::AngleAxis(e.x, Vector3::right()) *
                              Quaternion::AngleAxis(e.z, Vector3::forward());
  // A dot product of 1 or -1 both mean the same rotation, hence the absolute value.
  EXPECT_NEAR(std::fabs(Quaternion::Dot(Quaternion::Euler(e), composed)), 1.0f, 1e-6f);
}

// Zero axes skip the trigonometry; the result must still be the very same bits, signed zeros too.
TEST(Quaternion, EulerWithZeroAxesMatchesTheFullComputationToTheBit) {
  auto full = [](Vector3 e) {
    auto half = [](float degrees) {
      // Worked out in double and narrowed to float only at the end; rounding earlier could change
      // the last bit and break the comparison below.
      const double h = degrees * (3.14159265358979323846 / 180.0) * 0.5;
      return std::pair{static_cast<float>(std::sin(h)), static_cast<float>(std::cos(h))};
    };
    const auto [sx, cx] = half(e.x);
    const auto [sy, cy] = half(e.y);
    const auto [sz, cz] = half(e.z);
    return Quaternion{0, sy, 0, cy} * Quaternion{sx, 0, 0, cx} * Quaternion{0, 0, sz, cz};
  };
  for (const Vector3 e :
       {Vector3{0, 0, 0}, Vector3{-0.0f, 0, 0}, Vector3{0, -0.0f, 35}, Vector3{-20, 0, -0.0f},
        Vector3{0, 270, 0}, Vector3{-0.0f, -0.0f, -0.0f}, Vector3{12, 34, 56}}) {
    const Quaternion fast = Quaternion::Euler(e);
    const Quaternion slow = full(e);
    // Compares bytes because == treats 0.0 and -0.0 as equal.
    EXPECT_EQ(std::memcmp(&fast, &slow, sizeof fast), 0) << e.x << " " << e.y << " " << e.z;
  }
}

class EulerRoundTrip : public ::testing::TestWithParam<Vector3> {};

TEST_P(EulerRoundTrip, GivesBackTheSameRotationWithAnglesInRange) {
  const Quaternion q = Quaternion::Euler(GetParam());
  const Vector3 angles = q.eulerAngles();
  for (float a : {angles.x, angles.y, angles.z}) {
    EXPECT_GE(a, 0.0f);
    EXPECT_LT(a, 360.0f);
  }
  // Compares rotations and not angles, since the angles read back need not be the ones put in: 400
  // returns as 40 and -725 as 355.
  EXPECT_LT(Quaternion::Angle(Quaternion::Euler(angles), q), 0.05f);
}

// At X = 90 or -90 the Y and Z turns share one axis, so many pairs of angles describe the same
// rotation and the conversion has to settle on one of them.
INSTANTIATE_TEST_SUITE_P(Cases, EulerRoundTrip,
                         ::testing::Values(Vector3{0, 0, 0}, Vector3{10, 20, 30},
                                           Vector3{-10, -20, -30}, Vector3{89, 0, 0},
                                           Vector3{90, 45, 0}, Vector3{-90, 30, 0},
                                           Vector3{45, 400, -725}, Vector3{170, 10, 5},
                                           Vector3{0, 180, 0}, Vector3{30, 0, 180}));

TEST(Quaternion, EulerAnglesOfSimpleTurnsReadBackExactly) {
  ExpectNear(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30}, 1e-3f);
  ExpectNear(Quaternion::Euler(-10, 0, 0).eulerAngles(), {350, 0, 0}, 1e-3f);
  ExpectNear(Quaternion::Euler(0, -90, 0).eulerAngles(), {0, 270, 0}, 1e-3f);
}

TEST(Quaternion, LookRotationFacesTheDirectionWithTheGivenUp) {
  const Vector3 dir = Vector3{1, 2, -3}.normalized();
  const Quaternion q = Quaternion::LookRotation(dir);
  ExpectNear(q * Vector3::forward(), dir);
  // The rotated up stays in the plane of the direction and world up.
  EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-5f);
  // Rules out the upside-down solution, which the dot product check above would also accept.
  EXPECT_GT((q * Vector3::up()).y, 0.0f);

  // With right given as up, the object still faces forward but is rolled a quarter turn.
  const Quaternion rolled = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
  ExpectNear(rolled * Vector3::up(), Vector3::right());
}

TEST(Quaternion, LookRotationDegenerateInputs) {
  // A zero vector has no direction to face, so the result is no rotation at all.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
  // Up parallel to forward still faces the direction.
  ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
  ExpectNear(Quaternion::LookRotation(Vector3::down()) * Vector3::forward(), Vector3::down());
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoTheOther) {
  // For opposite directions the cross product is zero and gives no axis, so any perpendicular one
  // will do; only the final direction is checked. The last pair shows that length plays no part,
  // and differs only in being 2 and 5 long.
  const Vector3 cases[][2] = {{{1, 0, 0}, {0, 1, 0}},
                              {{1, 2, 3}, {-3, 1, 0.5f}},
                              {{0, 0, 1}, {0, 0, -1}},
                              {{1, 0, 0}, {-1, 0, 0}},
                              {{0, 2, 0}, {0, 5, 0}}};
  for (const auto& c : cases)
    ExpectNear(Quaternion::FromToRotation(c[0], c[1]) * c[0].normalized(), c[1].normalized());
}

TEST(Quaternion, InverseUndoesAndAngleMeasures) {
  const Quaternion q = Quaternion::Euler(20, -70, 135);
  ExpectNear(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3});
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
  // q and -q are the same rotation.
  EXPECT_NEAR(Quaternion::Angle(q, {-q.x, -q.y, -q.z, -q.w}), 0.0f, 1e-3f);
}

TEST(Quaternion, SlerpTakesTheShortWayAndClamps) {
  const Quaternion a = Quaternion::Euler(0, 10, 0);
  const Quaternion b = Quaternion::Euler(0, 350, 0);
  // 10 and 350 are 20 degrees apart through 0, so halfway is 0; the long way round would give 180.
  ExpectNear(Quaternion::Slerp(a, b, 0.5f).eulerAngles(), {0, 0, 0}, 1e-3f);
  // t is clamped at both ends: 2 gives b, and -1 in the line below gives a.
  EXPECT_LT(Quaternion::Angle(Quaternion::Slerp(a, b, 2.0f), b), 1e-2f);
  EXPECT_LT(Quaternion::Angle(Quaternion::Lerp(a, b, -1.0f), a), 1e-2f);
}

TEST(Quaternion, RotateTowardsStepsAtMostTheGivenAngle) {
  const Quaternion to = Quaternion::Euler(0, 90, 0);
  const Quaternion step = Quaternion::RotateTowards(Quaternion::identity(), to, 30.0f);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), step), 30.0f, 1e-2f);
  // 200 is more than the 90 degrees left, so the target itself is returned, equal without any
  // tolerance.
  EXPECT_EQ(Quaternion::RotateTowards(Quaternion::identity(), to, 200.0f), to);
}

TEST(Matrix4x4, TrsMapsPointsAndInverseUndoesIt) {
  const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
  // Scale comes first, then rotation, then translation: (0, 0, 1) grows to (0, 0, 2), turns to (2,
  // 0, 0) and moves to (3, 2, 3).
  ExpectNear(m.MultiplyPoint3x4({0, 0, 1}), {3, 2, 3});
  // A vector is scaled and rotated but not moved.
  ExpectNear(m.MultiplyVector({0, 0, 1}), {2, 0, 0});
  ExpectNear(m.inverse().MultiplyPoint3x4({3, 2, 3}), {0, 0, 1});
  const Matrix4x4 product = m * m.inverse();
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(product.m[i], Matrix4x4::identity().m[i], 1e-5f);
  // The determinant is the product of the scales, 2 * 2 * 2, as a rotation contributes a factor of
  // 1.
  EXPECT_NEAR(m.determinant(), 8.0f, 1e-4f);
  // Flattening Y cannot be undone, so the inverse is the zero matrix instead of infinite entries.
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4, ProjectionsMapTheirVolumeToClipSpace) {
  const Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 100);
  // The view looks along negative Z: the near plane at -1 maps to depth -1 and the far plane at
  // -100 to depth 1.
  ExpectNear(p.MultiplyPoint({0, 0, -1}), {0, 0, -1});
  ExpectNear(p.MultiplyPoint({0, 0, -100}), {0, 0, 1});
  // With a 90 degree vertical field the half height at distance 1 is tan(45) = 1, and the aspect
  // of 2 makes the half width 2, so this point is a corner of the near plane.
  ExpectNear(p.MultiplyPoint({2, 1, -1}), {1, 1, -1});
  ExpectNear(p.inverse().MultiplyPoint({1, 1, -1}), {2, 1, -1});

  const Matrix4x4 o = Matrix4x4::Ortho(0, 10, 0, 5, 0, 1);
  // The far corner: x = 10 and y = 5 are the right and top edges, and z = -1 is the far distance 1
  // seen along negative Z.
  ExpectNear(o.MultiplyPoint({10, 5, -1}), {1, 1, 1});
  ExpectNear(o.MultiplyPoint({0, 0, 0}), {-1, -1, -1});
}

}  // namespace
