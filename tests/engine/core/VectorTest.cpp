/*
 * Checks vector, rectangle and colour arithmetic against small values worked out by hand.
 * Tolerances are used where a square root or an angle brings in rounding. The tests share no state
 * and can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

using engine::Vector2;
using engine::Vector3;

namespace {

TEST(Vector3, CrossIsLeftHandedAroundTheAxes) {
  // (0,1,0) x (0,0,1) gives x = 1*1 - 0*0 = 1, which is right; swapping the arguments would flip
  // the sign.
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
  EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

TEST(Vector3, AnglesAndSignedAngles) {
  EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::back()), 180.0f, 1e-4f);
  // A zero vector has no direction; the angle is then 0 and not NaN.
  EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::right()), 0.0f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f,
              1e-4f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f,
              1e-4f);
  // The plane version has no axis: turning counter-clockwise, from right to up, is positive.
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-4f);
}

TEST(Vector3, NormalizingNearZeroGivesZero) {
  // Too short to normalize reliably, so the result is zero. The squared length is compared so that
  // even a tiny remainder shows.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized().sqrMagnitude(), 0.0f);
  EXPECT_NEAR(Vector3(3, 4, 0).normalized().magnitude(), 1.0f, 1e-6f);
}

TEST(Vector3, MoveTowardsStopsOnTheTarget) {
  const Vector3 target{10, 0, 0};
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), target, 4), Vector3(4, 0, 0));
  // A full step from 8 would end at 12; it is cut to land on 10.
  EXPECT_EQ(Vector3::MoveTowards(Vector3(8, 0, 0), target, 4), target);
  EXPECT_EQ(Vector3::MoveTowards(target, target, 4), target);
}

TEST(Vector3, ProjectionsClampAndReflection) {
  const Vector3 v{3, 4, 5};
  // The direction need not have unit length: dot 8 over squared length 4 is 2, times (0,2,0) gives
  // (0,4,0).
  EXPECT_EQ(Vector3::Project(v, {0, 2, 0}), Vector3(0, 4, 0));
  EXPECT_EQ(Vector3::ProjectOnPlane(v, {0, 2, 0}), Vector3(3, 0, 5));
  // A zero direction gives zero instead of a division by zero.
  EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
  EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
  EXPECT_NEAR(Vector3::ClampMagnitude(v, 2).magnitude(), 2.0f, 1e-5f);
  EXPECT_EQ(Vector3::ClampMagnitude(Vector3(1, 0, 0), 2), Vector3(1, 0, 0));
  EXPECT_EQ(Vector3::Lerp(Vector3::zero(), v, 2), v);
  EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), v, 2), v * 2);
}

TEST(Rect, ContainsTheMinimumEdgesButNotTheMaximum) {
  // Position and size, so x runs from 1 to 4 and y from 2 to 6.
  const engine::Rect r{1, 2, 3, 4};
  EXPECT_TRUE(r.Contains({1, 2}));
  EXPECT_TRUE(r.Contains({3.9f, 5.9f}));
  EXPECT_FALSE(r.Contains({4, 3}));
  EXPECT_FALSE(r.Contains({2, 6}));
  EXPECT_EQ(r.center(), Vector2(2.5f, 4));
  // A negative size extends down from the given corner: 4 - 3 = 1 is the minimum x, and the given
  // y of 6 is the maximum.
  const engine::Rect flipped{4, 6, -3, -4};
  EXPECT_EQ(flipped.xMin(), 1.0f);
  EXPECT_EQ(flipped.yMax(), 6.0f);
}

TEST(Color, LerpClampsAndUnclampedDoesNot) {
  using engine::Color;
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3), Color::white());
  // Alpha is extrapolated like the other channels, from 0 past 1 to 2.
  EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color::red(), 2), Color(2, 0, 0, 2));
}

}  // namespace
