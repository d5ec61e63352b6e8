/*
 * Pins down the numeric behaviour of Mathf: angle differences and steps, wrapping, damping,
 * rounding and small scalar helpers. Tables of cases cover the edges, such as half turns, negative
 * input and exact halves, while the damping tests carry a velocity by reference from call to call.
 * Stepped angles are not wrapped back into 0 to 360, which is why values such as -10 and 370 are
 * expected.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Mathf.h"

using engine::Mathf;

namespace {

struct AngleCase {
  float current;
  float target;
  float expected;
};

class DeltaAngle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(DeltaAngle, IsTheShortestTurnInTheHalfOpenRange) {
  const AngleCase c = GetParam();
  const float d = Mathf::DeltaAngle(c.current, c.target);
  EXPECT_NEAR(d, c.expected, 1e-3f);
  EXPECT_GT(d, -180.0f);
  EXPECT_LE(d, 180.0f);
}

// From 350 to 10 the plain difference is -340, and adding 360 gives 20. A half turn is +180 in
// either direction, because -180 is outside the range. For 1e-6 to 0, adding 360 to the tiny
// negative difference rounds to 360 itself in float, which must still come out as about 0.
INSTANTIATE_TEST_SUITE_P(Cases, DeltaAngle,
                         ::testing::Values(AngleCase{0, 90, 90}, AngleCase{10, 350, -20},
                                           AngleCase{350, 10, 20}, AngleCase{0, 180, 180},
                                           AngleCase{180, 0, 180}, AngleCase{0, -180, 180},
                                           AngleCase{-720, 45, 45}, AngleCase{0, 540, 180},
                                           AngleCase{0, 1e-6f, 0}, AngleCase{1e-6f, 0, 0},
                                           AngleCase{90, 90, 0}));

TEST(Mathf, AngleStepsWrapTheShortWay) {
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
  // The step of 50 exceeds the 20 degrees left, so the target comes back as given, 10 and not 370.
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f, 1e-4f);
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
  // t is clamped to 1: the short way from 10 to 350 is -20, giving -10 where an unclamped t would
  // give -30.
  EXPECT_NEAR(Mathf::LerpAngle(10, 350, 2.0f), -10.0f, 1e-4f);
}

struct WrapCase {
  float t;
  float length;
  float repeat;
  float pingPong;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, RepeatAndPingPongHandleNegatives) {
  const WrapCase c = GetParam();
  EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-4f);
  EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-4f);
}

// Repeat(-1, 3) is -1 + 3 = 2. PingPong folds with a period of twice the length: for t = 4, 3 - |4
// - 3| = 2, and t = -4 first becomes 2 within the period of 6. At t = 3 they differ, Repeat
// falling to 0 while PingPong peaks at 3.
INSTANTIATE_TEST_SUITE_P(Cases, Wrapping,
                         ::testing::Values(WrapCase{0, 3, 0, 0}, WrapCase{2, 3, 2, 2},
                                           WrapCase{3, 3, 0, 3}, WrapCase{4, 3, 1, 2},
                                           WrapCase{7, 3, 1, 1}, WrapCase{-1, 3, 2, 1},
                                           WrapCase{-4, 3, 2, 2}, WrapCase{-6, 3, 0, 0},
                                           WrapCase{-0.5f, 1, 0.5f, 0.5f}));

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
  for (float target : {10.0f, -10.0f}) {
    float value = 0.0f;
    // Read and updated by every call, so it has to outlive the frame loop.
    float velocity = 0.0f;
    float previousGap = std::fabs(target);
    for (int frame = 0; frame < 600; ++frame) {
      value = Mathf::SmoothDamp(value, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
      const float gap = std::fabs(target - value);
      EXPECT_LE(gap, previousGap);
      EXPECT_GE(value * target, 0.0f);  // never crosses to the other side of the start
      EXPECT_LE(std::fabs(value), std::fabs(target));
      previousGap = gap;
    }
    EXPECT_NEAR(value, target, 1e-3f);
  }
}

TEST(Mathf, SmoothDampMatchesTheClosedFormStep) {
  // One step of the critically damped spring from rest: x = 2 dt / smoothTime.
  const float dt = 0.1f, smoothTime = 0.5f, x = 2.0f * dt / smoothTime;
  // The polynomial stands in for exp(x). Here x = 0.4, the sum is 1.49184 and decay is about
  // 0.6703, so value is about 1 - 1.4 * 0.6703 = 0.0616 and velocity about 1.0725.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float velocity = 0.0f;
  const float value = Mathf::SmoothDamp(0.0f, 1.0f, velocity, smoothTime, Mathf::Infinity, dt);
  EXPECT_NEAR(value, 1.0f - (1.0f + x) * decay, 1e-6f);
  EXPECT_NEAR(velocity, 2.0f / smoothTime * x * decay, 1e-5f);
}

TEST(Mathf, SmoothDampHonoursMaxSpeed) {
  float velocity = 0.0f;
  float value = 0.0f;
  // Ten steps of 0.1 at a top speed of 5 cover at most 5 units, however far away the target is.
  for (int i = 0; i < 10; ++i) value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 5.0f, 0.1f);
  EXPECT_LE(value, 5.0f + 1e-3f);
}

TEST(Mathf, SmoothDampAtRestWithAPausedClockStaysFinite) {
  float velocity = 0.0f;
  // With no time passed, a velocity worked out as distance over time would be 0 / 0, and the
  // resulting NaN would fail both equality checks.
  EXPECT_EQ(Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.2f, Mathf::Infinity, 0.0f), 3.0f);
  EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, SmoothDampAngleGoesTheShortWay) {
  float velocity = 0.0f;
  float angle = 350.0f;
  for (int i = 0; i < 300; ++i)
    angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
  // The target 10 is taken as 370, the nearest equivalent to the start at 350.
  EXPECT_NEAR(angle, 370.0f, 1e-2f);
}

struct RoundCase {
  float in;
  float out;
};

class Round : public ::testing::TestWithParam<RoundCase> {};

TEST_P(Round, HalvesGoToEven) {
  EXPECT_EQ(Mathf::Round(GetParam().in), GetParam().out);
  EXPECT_EQ(Mathf::RoundToInt(GetParam().in), static_cast<int>(GetParam().out));
}

// Includes the float neighbours on both sides of 2.5 and the one just below 0.5. Adding 0.5 and
// taking the floor would fail for the latter, since 0.49999997f + 0.5f rounds up to 1.
INSTANTIATE_TEST_SUITE_P(Cases, Round,
                         ::testing::Values(RoundCase{0.5f, 0}, RoundCase{1.5f, 2},
                                           RoundCase{2.5f, 2}, RoundCase{-0.5f, 0},
                                           RoundCase{-1.5f, -2}, RoundCase{-2.5f, -2},
                                           RoundCase{2.4999998f, 2}, RoundCase{2.5000002f, 3},
                                           RoundCase{0.49999997f, 0}, RoundCase{-3.7f, -4}));

TEST(Mathf, ScalarHelpers) {
  // An empty range would divide by zero; the answer is 0 instead.
  EXPECT_EQ(Mathf::InverseLerp(2, 2, 5), 0.0f);
  EXPECT_EQ(Mathf::InverseLerp(10, 20, 25), 1.0f);
  // A descending range works too: (12 - 20) / (10 - 20) = 0.8.
  EXPECT_EQ(Mathf::InverseLerp(20, 10, 12), 0.8f);
  EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
  EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
  EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
  EXPECT_EQ(Mathf::Sign(0), 1.0f);
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

}  // namespace
