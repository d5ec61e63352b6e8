/*
 * Seeds the shared generator and checks the draws that follow: exact values in one test, bounds,
 * coverage or repeatability in the others. Every test seeds before drawing, because the functions
 * are static and share one state that an earlier test may have advanced.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"

using engine::Random;

namespace {

// Mixes integer, float and vector draws in one fixed order, so a single comparison covers all
// three and the way they share the sequence.
std::vector<float> Draw(uint32_t seed) {
  Random::InitState(seed);
  std::vector<float> out;
  for (int i = 0; i < 50; ++i) {
    out.push_back(static_cast<float>(Random::Range(-1000, 1000)));
    out.push_back(Random::value());
    out.push_back(Random::insideUnitSphere().x);
  }
  return out;
}

TEST(Random, TheSameSeedRepeatsTheSequenceToTheBit) {
  EXPECT_EQ(Draw(42), Draw(42));
  EXPECT_NE(Draw(42), Draw(43));
}

// Pinned: a changed generator would silently change every seeded run.
TEST(Random, KnownSeedGivesAFixedSequence) {
  Random::InitState(12345);
  std::vector<int> rolls;
  for (int i = 0; i < 5; ++i) rolls.push_back(Random::Range(0, 100));
  EXPECT_EQ(rolls, (std::vector<int>{32, 73, 78, 56, 14}));
  // Continues the same sequence, so this value holds only after exactly five integer rolls.
  EXPECT_EQ(Random::value(), 0.879781246f);
}

TEST(Random, IntegerRangeExcludesTheTopAndReachesEveryValue) {
  Random::InitState(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  // -3 to 2 are six values; the top, 3, is left out.
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Random, ReversedIntegerRangeLiesBetweenTheEnds) {
  Random::InitState(2);
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) seen.insert(Random::Range(3, 0));
  // The first argument stays the inclusive end when reversed: 3 can come up and 0 cannot.
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST(Random, ExtremeIntegerRangeStaysInside) {
  Random::InitState(3);
  for (int i = 0; i < 1000; ++i) {
    // The width, 2^32 - 1, does not fit in a signed int.
    const int v = Random::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(v, INT32_MAX);
  }
}

TEST(Random, FloatRangeIncludesBothEnds) {
  Random::InitState(4);
  for (int i = 0; i < 10000; ++i) {
    const float v = Random::Range(0.1f, 0.7f);
    ASSERT_GE(v, 0.1f);
    ASSERT_LE(v, 0.7f);
    const float u = Random::value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, PointsLieInsideOrOnTheirShapes) {
  Random::InitState(5);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
    ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
    ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
    const engine::Quaternion q = Random::rotation();
    ASSERT_NEAR(engine::Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
}

}  // namespace
