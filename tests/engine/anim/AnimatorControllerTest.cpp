/*
 * Loads controllers from JSON and checks both outcomes: a good fixture becomes parameters, layers,
 * states, transitions and events, and a bad file throws a ContentError. The bad cases are a table
 * of JSON texts, each paired with a piece of the expected message. Each case is written to a
 * temporary file first, because the message has to name the file as well as the fault.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/AnimatorController.h"
#include "engine/content/ContentError.h"
#include "engine/content/ResourceFolder.h"
#include "support/EngineTest.h"

using engine::AnimatorController;

class AnimatorControllerTest : public EngineTest {
 protected:
  std::filesystem::path Write(const std::string& text) {
    const auto file = tempDir() / "Bad.controller.json";
    // The temporary stream is closed here, so the text is complete on disk before the caller loads
    // the path.
    std::ofstream(file) << text;
    return file;
  }
};

TEST_F(AnimatorControllerTest, LoadsTheFixtureWithAnyStateTransitionsFirst) {
  const auto controller = AnimatorController::Load("Test/AnimSoldier");
  ASSERT_TRUE(controller);
  EXPECT_EQ(controller->name, "AnimSoldier");
  EXPECT_EQ(controller->parameters.size(), 7u);
  ASSERT_EQ(controller->layers.size(), 2u);
  const auto& upper = controller->layers[1];
  EXPECT_EQ(upper.name, "UpperBody");
  EXPECT_FLOAT_EQ(upper.weight, 0.75f);
  // A transition without a from state can be taken from any state; these must stand ahead of those
  // tied to one state.
  EXPECT_FALSE(upper.transitions.front().from.has_value());
  const auto& reload = upper.states[*upper.FindState("ReloadTree")];
  // An assert, because the indexing below needs the entries to exist.
  ASSERT_EQ(reload.events.size(), 3u);
  EXPECT_EQ(reload.events[1].function, "PlayerSound");
  EXPECT_EQ(reload.events[1].text, "M4_reload");
  // A missing resource gives an empty pointer, unlike a broken file, which throws.
  EXPECT_FALSE(AnimatorController::Load("Test/NoSuchController"));
}

// problem is matched as a substring, so it needs only the telling part of the message.
struct BadController {
  const char* json;
  const char* problem;
};

// Combines the file helper with a parameter, so each table row runs as a test of its own with a
// fresh fixture.
class AnimatorControllerErrors : public AnimatorControllerTest,
                                 public ::testing::WithParamInterface<BadController> {};

TEST_P(AnimatorControllerErrors, NameTheFault) {
  const auto file = Write(GetParam().json);
  try {
    AnimatorController::FromFile(file);
    // Reached only if the bad file was accepted.
    FAIL() << "loaded";
  } catch (const engine::ContentError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().problem), std::string::npos) << message;
  }
}

// Builds a whole controller with one layer by joining adjacent string literals, so both arguments
// must be literals themselves. It declares a trigger Go and a float X, the two parameters that the
// condition cases name or deliberately miss.
#define LAYER(states, transitions)                                                         \
  R"({"parameters": [{"name": "Go", "type": "Trigger"}, {"name": "X", "type": "Float"}],)" \
  R"( "layers": [{"name": "L", "states": )" states R"(, "transitions": )" transitions "}]}"
// Declares A and B, which leaves C free to serve as the unknown state.
#define ONE_STATE R"([{"name": "A"}, {"name": "B"}])"

// Each row should hold one fault ahead of any other, since loading stops at the first it reports.
// The transition to C has an exit time, for instance, so that the missing condition is not
// reported instead. The last two rows have no usable layers, yet expect a parameter message:
// parameters must be checked before layers.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorControllerErrors,
    ::testing::Values(
        BadController{"{", "parse"}, BadController{R"({"layers": []})", "at least one layer"},
        BadController{R"({"layers": [{"name": "L", "states": []}]})", "at least one state"},
        BadController{LAYER(R"([{"name": "A", "length": 0}])", "[]"), "\"length\" must be above 0"},
        BadController{LAYER(R"([{"name": "A"}, {"name": "A"}])", "[]"), "declared twice"},
        BadController{LAYER(R"([{"name": "A", "clip": "Test/Nothing"}])", "[]"),
                      "no clip \"Test/Nothing\""},
        BadController{LAYER(R"([{"name": "A", "events": [{"time": 1.5, "function": "F"}]}])", "[]"),
                      "from 0 to 1"},
        BadController{LAYER(ONE_STATE, R"([{"from": "A", "to": "C", "exitTime": 1}])"),
                      "unknown state \"C\""},
        BadController{LAYER(ONE_STATE, R"([{"from": "A", "to": "B"}])"),
                      "needs a condition or an exit time"},
        BadController{
            LAYER(
                ONE_STATE,
                R"([{"from": "A", "to": "B", "conditions": [{"parameter": "Y", "mode": "If"}]}])"),
            "unknown parameter \"Y\""},
        BadController{
            LAYER(
                ONE_STATE,
                R"([{"from": "A", "to": "B", "conditions": [{"parameter": "X", "mode": "If"}]}])"),
            "mode \"If\" cannot test \"X\""},
        BadController{
            LAYER(
                ONE_STATE,
                R"([{"from": "*", "to": "B", "conditions": [{"parameter": "Go", "mode": "Equals"}]}])"),
            "cannot test \"Go\""},
        BadController{R"({"parameters": [{"name": "P", "type": "Double"}], "layers": []})",
                      "must be Float, Int, Bool or Trigger"},
        BadController{R"({"parameters": [{"name": "P", "type": "Int", "default": 1.5}]})",
                      "whole number"}));
