/*
 * Feeds the static game time with made-up frame lengths and checks what its readers return, then
 * does the same for the replaceable wall clock. Nothing waits for real time to pass. The time, the
 * installed clock and the registered resets are shared by the whole process, so the fixture resets
 * them around its tests.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/FixedClock.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/core/SystemClock.h"
#include "engine/core/Time.h"

using engine::Time;

namespace {

// Resets before a test to drop what others left, and after it so that nothing leaks to later ones.
class TimeTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::StaticState::ResetAll(); }
  void TearDown() override { engine::StaticState::ResetAll(); }
};

TEST_F(TimeTest, FramesAdvanceScaledAndUnscaledTime) {
  Time::BeginFrame(0.1f);
  Time::SetTimeScale(0.5f);
  Time::BeginFrame(0.1f);
  EXPECT_EQ(Time::frameCount(), 2);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  // The first frame ran at full scale and the second at half: 0.1 + 0.05.
  EXPECT_FLOAT_EQ(Time::time(), 0.15f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.2f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.2f);
}

TEST_F(TimeTest, PausedGameStandsStillButRealTimeRuns) {
  Time::SetTimeScale(0.0f);
  Time::BeginFrame(0.5f);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_EQ(Time::time(), 0.0f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.5f);
  Time::SetTimeScale(-2.0f);
  // A negative scale reads as zero, so time cannot run backwards.
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(TimeTest, FixedStepReadsFixedDeltaAndFixedTime) {
  Time::BeginFrame(0.03f);
  Time::BeginFixedStep();
  EXPECT_TRUE(Time::inFixedTimeStep());
  EXPECT_FLOAT_EQ(Time::deltaTime(), Time::fixedDeltaTime());
  // Inside the step, time() follows the fixed clock, one step of 0.02 in, and not the frame's
  // 0.03; ending the step brings the frame's values back.
  EXPECT_FLOAT_EQ(Time::time(), 0.02f);
  Time::EndFixedStep();
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.03f);
  EXPECT_FLOAT_EQ(Time::time(), 0.03f);
  EXPECT_FLOAT_EQ(Time::fixedTime(), 0.02f);
}

TEST_F(TimeTest, LevelLoadRestartsTheLevelClock) {
  Time::BeginFrame(1.0f);
  Time::MarkLevelLoaded();
  Time::BeginFrame(0.25f);
  EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.25f);
}

TEST_F(TimeTest, ResetAllRestoresCoreStateAndRunsRegisteredResets) {
  Time::BeginFrame(1.0f);
  Time::SetTimeScale(3.0f);
  static int resets = 0;
  // A static initialiser runs once per process, so repeating the test does not register the
  // callback twice. The count may already be above zero by then, hence the comparison with
  // `before`.
  static const bool registered = (engine::StaticState::Register([] { ++resets; }), true);
  ASSERT_TRUE(registered);
  const int before = resets;
  engine::StaticState::ResetAll();
  EXPECT_EQ(resets, before + 1);
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_EQ(Time::time(), 0.0f);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TimeTest, InstalledClockIsCurrentUntilReset) {
  auto fixed = std::make_shared<engine::FixedClock>(1'700'000'000, 3 * 3600);
  engine::Clock::Install(fixed);
  // The test keeps its own pointer to the installed clock, so advancing it here shows through
  // Current().
  fixed->Advance(60);
  EXPECT_EQ(engine::Clock::Current().NowUnixSeconds(), 1'700'000'060);
  EXPECT_EQ(engine::Clock::Current().UtcOffsetSeconds(0), 3 * 3600);
  engine::StaticState::ResetAll();
  EXPECT_NE(dynamic_cast<engine::SystemClock*>(&engine::Clock::Current()), nullptr);
}

// The time zone is an environment variable of the whole process: tzset() makes the change take
// effect, and both are undone at the end for later tests.
TEST(SystemClock, ReadsTheLocalTimeZone) {
  ::setenv("TZ", "UTC-2", 1);  // POSIX sign: two hours east of UTC
  ::tzset();
  engine::SystemClock clock;
  EXPECT_EQ(clock.UtcOffsetSeconds(clock.NowUnixSeconds()), 2 * 3600);
  EXPECT_GT(clock.NowUnixSeconds(), 1'600'000'000);
  ::unsetenv("TZ");
  ::tzset();
}

}  // namespace
