/*
 * Checks curve evaluation against values worked out by hand, first between the keys, then beyond
 * them under each wrap mode. Reads through a caller's cursor are held against plain reads of the
 * same curve, so the plain Evaluate serves as the reference for the faster path. The last tests
 * load curves from JSON, where a missing resource gives an empty result but a malformed file
 * throws a ContentError whose text must name the problem.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "engine/anim/AnimationCurve.h"
#include "engine/content/ContentError.h"
#include "support/EngineTest.h"

using engine::AnimationCurve;
using engine::CurveWrap;
using engine::Keyframe;

struct CurveCase {
  const char* name;
  float time;
  float expected;
};

// Flat keys (0,0), (0.5,1), (1,0): a smooth pulse; (2,4) with slope 4 on both sides of a line.
AnimationCurve Pulse() { return AnimationCurve({{0, 0}, {1, 0}, {0.5f, 1}}); }

TEST(AnimationCurveTest, EvaluatesBetweenKeysByTheirTangents) {
  // Pulse lists (1,0) before (0.5,1), so these results also rely on the constructor sorting its
  // keys by time.
  const AnimationCurve pulse = Pulse();
  const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
  // Four numbers are time, value, slope arriving and slope leaving; only the two slopes of 2 that
  // face the span count here.
  const AnimationCurve sloped({{0, 0, 0, 2}, {1, 0, 2, 0}});
  // With flat slopes a span follows 3s^2 - 2s^3. Time 0.125 is s = 0.25 of the first span, giving
  // 0.1875 - 0.03125 = 0.15625.
  const CurveCase cases[] = {
      {"pulse at a key", 0.5f, 1.0f},
      {"pulse between keys", 0.25f, 0.5f},
      {"pulse eases in", 0.125f, 0.15625f},
      {"pulse after last key", 3.0f, 0.0f},
  };
  for (const CurveCase& c : cases) EXPECT_NEAR(pulse.Evaluate(c.time), c.expected, 1e-6f) << c.name;
  for (float t : {0.0f, 0.3f, 1.0f, 1.7f, 2.0f}) EXPECT_NEAR(line.Evaluate(t), 2 * t, 1e-5f) << t;
  // Hermite with slopes 2 and 2 at value 0: 2 (t^3 - 2t^2 + t) + 2 (t^3 - t^2) at t = 0.5.
  EXPECT_NEAR(sloped.Evaluate(0.5f), 0.0f, 1e-6f);
  // Comes to 2 * 0.140625 - 2 * 0.046875 = 0.1875.
  EXPECT_NEAR(sloped.Evaluate(0.25f), 2 * (0.015625f - 0.125f + 0.25f) + 2 * (0.015625f - 0.0625f),
              1e-6f);
}

TEST(AnimationCurveTest, WrapModesBeyondTheKeys) {
  AnimationCurve ramp = AnimationCurve::Linear(1, 0, 3, 2);  // value = t - 1 on [1, 3]
  struct WrapCase {
    CurveWrap wrap;
    float time;
    float expected;
  };
  // The span is 2 long and starts at 1. Time 3.5 lies 2.5 in: Loop takes off 2 and reads time 1.5,
  // value 0.5, while PingPong turns back to 4 - 2.5 = 1.5 in, value 1.5. Time 0.5 lies 0.5 before
  // the start: Loop reads it 1.5 in, PingPong mirrors it to 0.5 in.
  const WrapCase cases[] = {
      {CurveWrap::Clamp, 5.0f, 2.0f},    {CurveWrap::Clamp, -4.0f, 0.0f},
      {CurveWrap::Loop, 3.5f, 0.5f},     {CurveWrap::Loop, 0.5f, 1.5f},
      {CurveWrap::PingPong, 3.5f, 1.5f}, {CurveWrap::PingPong, 0.5f, 0.5f},
  };
  for (const WrapCase& c : cases) {
    // Both ends get the mode because the cases lie on both sides of the keys.
    ramp.preWrapMode = c.wrap;
    ramp.postWrapMode = c.wrap;
    EXPECT_NEAR(ramp.Evaluate(c.time), c.expected, 1e-5f)
        << engine::EnumNames<CurveWrap>::Name(c.wrap) << " at " << c.time;
  }
}

TEST(AnimationCurveTest, FewKeysAndAddedKeys) {
  // No keys read as 0, and a single key gives its value at whatever time is asked.
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
  EXPECT_FLOAT_EQ(AnimationCurve({{2, 7}}).Evaluate(-5.0f), 7.0f);
  AnimationCurve curve;
  // AddKey returns the place the key takes in time order, not the order of adding: time 0 goes in
  // front of time 1, and 0.5 then lands between them at index 1.
  EXPECT_EQ(curve.AddKey(1, 10), 0);
  EXPECT_EQ(curve.AddKey(0, 0), 0);
  EXPECT_EQ(curve.AddKey(Keyframe(0.5f, 5)), 1);
  EXPECT_EQ(curve.length(), 3);
  EXPECT_FLOAT_EQ(curve.keys()[2].value, 10.0f);
  EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.5f), 0.5f);
  // Easing in lags behind the straight line: 3 * 0.01 - 2 * 0.001 = 0.028 at time 0.1.
  EXPECT_LT(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.1f), 0.1f);
}

// A kept cursor must read exactly what a fresh search reads, whichever way time moves: on,
// within a span, onto a key, back, past either end and through the wrap modes.
TEST(AnimationCurveTest, AKeptCursorReadsWhatASearchReads) {
  // Two keys share time 0.2, so the value jumps there from 1 to 4; cursor and search must agree on
  // which side of the jump they read.
  AnimationCurve curve({{0, 0, 0, 3}, {0.2f, 1, -1, 2}, {0.2f, 4}, {0.5f, -2, 5, 1}, {1, 3}});
  const float times[] = {0.0f, 0.05f, 0.1f, 0.2f,  0.3f, 0.5f, 0.7f, 1.0f,  1.4f, 0.6f,
                         0.1f, -0.5f, 0.0f, 0.25f, 2.5f, 0.9f, 0.2f, 0.19f, 0.45f};
  for (const CurveWrap wrap : {CurveWrap::Clamp, CurveWrap::Loop, CurveWrap::PingPong}) {
    curve.preWrapMode = wrap;
    curve.postWrapMode = wrap;
    // One cursor runs through the whole list of times, so each read starts from wherever the
    // previous one left it.
    std::size_t cursor = 0;
    for (const float t : times) {
      const float searched = curve.Evaluate(t);
      const float kept = curve.Evaluate(t, cursor);
      // Comparing bits is stricter than ==, which would let 0.0 pass for -0.0.
      EXPECT_EQ(std::memcmp(&searched, &kept, sizeof kept), 0)
          << engine::EnumNames<CurveWrap>::Name(wrap) << " at " << t << ": " << searched << " vs "
          << kept;
    }
  }
  // Far past the five keys here, so the cursor has to be checked against the curve's length before
  // it is used as an index.
  std::size_t stale = 99;  // a cursor from a longer curve
  EXPECT_EQ(curve.Evaluate(0.3f, stale), curve.Evaluate(0.3f));
  std::size_t single = 0;
  EXPECT_FLOAT_EQ(AnimationCurve({{2, 7}}).Evaluate(-5.0f, single), 7.0f);
}

// Readers that follow one another at the same time share the curve's last read; a key added in
// between must not leave the old value standing.
TEST(AnimationCurveTest, ReadersAtOneTimeShareAReadThatAnAddedKeyRenews) {
  AnimationCurve curve = Pulse();
  std::size_t first = 0;
  std::size_t second = 0;
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f, first), 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f, second), 0.5f);
  // The new key sits exactly at the time just read, so a value kept from before would show as 0.5
  // instead of 3.
  curve.AddKey(0.25f, 3.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f, first), 3.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f, second), 3.0f);
  // The cursors now read in the opposite order, so the other one is first to ask at the new time.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.75f, second), curve.Evaluate(0.75f));
  EXPECT_FLOAT_EQ(curve.Evaluate(0.75f, first), curve.Evaluate(0.75f));
}

class AnimationCurveFileTest : public EngineTest {};

TEST_F(AnimationCurveFileTest, LoadsKeysInBothFormsAndWrapModes) {
  const auto curve = AnimationCurve::Load("Test/AnimPulse");
  ASSERT_TRUE(curve);
  EXPECT_EQ(curve->length(), 3);
  EXPECT_EQ(curve->postWrapMode, CurveWrap::Loop);
  EXPECT_EQ(curve->preWrapMode, CurveWrap::Clamp);
  EXPECT_NEAR(curve->Evaluate(0.25f), 0.5f, 1e-6f);
  // Looping brings 1.5 back to 0.5, the peak of the pulse; clamping would have held the last key
  // instead.
  EXPECT_NEAR(curve->Evaluate(1.5f), 1.0f, 1e-6f);
  EXPECT_FALSE(AnimationCurve::Load("Test/NoSuchCurve"));
}

TEST_F(AnimationCurveFileTest, BadFilesNameTheFault) {
  // The two overflow sizes fail at different stages: 1e333 is too large even for a double, so the
  // parser refuses it and gives a position, while 1e39 fits a double but exceeds float's maximum
  // of about 3.4e38 and is refused by the key checks.
  const struct {
    const char* json;
    const char* problem;
  } cases[] = {
      {R"({"keys": [[0]]})", "key 0: a key list must hold 2 or 4 numbers"},
      {R"({"keys": [{"time": "a"}]})", "\"time\" must be a number"},
      {R"({"keys": [], "postWrapMode": "Bounce"})", "must be Clamp, Loop or PingPong"},
      {R"({"keys": 3})", "\"keys\" must be a list"},
      {"{\"keys\": [[0, 1e333]]}", "line 1, column"},
      {R"({"keys": [{"time": 1e39}]})", "\"time\" must be a number within float's range"},
      {R"({"keys": [[0, 1e39]]})", "numbers within float's range"},
  };
  const auto file = tempDir() / "Bad.curve.json";
  for (const auto& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // FromFile opens it. Opening also truncates, which clears the previous case.
    std::ofstream(file) << c.json;
    try {
      AnimationCurve::FromFile(file);
      // Reached only when nothing was thrown; unlike FAIL, it lets the remaining cases run.
      ADD_FAILURE() << c.json;
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
    }
  }
}
