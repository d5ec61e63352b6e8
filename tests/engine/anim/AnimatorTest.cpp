#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "AnimTestSupport.h"
#include "ContentDir.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"

namespace {

// One frame of the headless runtime, as the animator sees it.
constexpr float kFrame = 1.0f / 60.0f;

}  // namespace

TEST_F(AnimatorTest, TriggerMovesToItsStateOnceAndIsConsumed) {
  ASSERT_TRUE(Base().IsName("Idle"));
  animator().SetTrigger("Jump");
  Step(1);
  EXPECT_TRUE(Base().IsName("Jump"));
  EXPECT_TRUE(Base().IsName("Base Layer.Jump"));
  EXPECT_FLOAT_EQ(Base().normalizedTime, 0.0f);
  // The jump (0.5 s) ends by exit time and does not start again: the trigger was used up.
  Step(30);
  EXPECT_TRUE(Base().IsName("Idle"));
  Step(60);
  EXPECT_TRUE(Base().IsName("Idle"));
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
  animator().SetTrigger("Jump");
  animator().ResetTrigger("Jump");
  Step(1);
  EXPECT_TRUE(Base().IsName("Idle"));
}

TEST_F(AnimatorTest, AnyStateTriggerRestartsItsOwnStateOnlyWhenAllowed) {
  animator().SetTrigger("Jump");
  Step(10);
  ASSERT_TRUE(Base().IsName("Jump"));
  ASSERT_GT(Base().normalizedTime, 0.2f);
  animator().SetTrigger("Jump");  // the fixture allows the jump to restart itself
  Step(1);
  EXPECT_FLOAT_EQ(Base().normalizedTime, 0.0f);
  // The reload's any-state transition does not: a held trigger waits instead of freezing it.
  animator().SetTrigger("Reload");
  Step(1);
  ASSERT_TRUE(Upper().IsName("ReloadTree"));
  animator().SetTrigger("Reload");
  Step(5);
  EXPECT_NEAR(Upper().normalizedTime, 5 * kFrame, 1e-4f);
}

TEST_F(AnimatorTest, LoopingUpperBodyStateCountsOneMorePerLoop) {
  animator().SetBool("Shoot", true);
  Step(1);
  ASSERT_TRUE(Upper().IsName("ShootTree"));
  EXPECT_FLOAT_EQ(Upper().normalizedTime, 0.0f);
  // 0.5 s per loop: 30 frames.
  for (int loop = 1; loop <= 3; ++loop) {
    Step(29);
    EXPECT_LT(Upper().normalizedTime, static_cast<float>(loop)) << "loop " << loop;
    Step(1);
    EXPECT_NEAR(Upper().normalizedTime, static_cast<float>(loop), 1e-4f) << "loop " << loop;
    EXPECT_TRUE(Upper().IsName("ShootTree"));
  }
  EXPECT_TRUE(Upper().loop);
  EXPECT_FLOAT_EQ(Upper().length, 0.5f);
}

TEST_F(AnimatorTest, NonLoopingStateKeepsCountingPastOne) {
  animator().Play("Dead", 0);
  Step(180);  // 3 s of a 2 s state
  EXPECT_TRUE(Base().IsName("Dead"));
  EXPECT_NEAR(Base().normalizedTime, 1.5f, 1e-3f);
}

TEST_F(AnimatorTest, EventAtHalfCallsItsMethodOncePerLoopWithItsText) {
  auto listener = soldier_->AddComponent<ShotListener>();
  animator().SetBool("Shoot", true);
  Step(1);
  // Normalised time at the end of each frame that fired: each shot falls in the frame that
  // passes k + 0.5 (one frame is 1/30 of a loop).
  std::vector<float> shotTimes;
  for (int frame = 1; frame <= 90; ++frame) {
    const std::size_t before = listener->shots.size();
    Step(1);
    if (listener->shots.size() != before) shotTimes.push_back(Upper().normalizedTime);
  }
  ASSERT_EQ(shotTimes.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_GE(shotTimes[k], k + 0.5f - 1e-4f) << "loop " << k;
    EXPECT_LT(shotTimes[k], k + 0.5f + 1.0f / 30.0f + 1e-4f) << "loop " << k;
  }
  EXPECT_EQ(listener->shots, (std::vector<std::string>{"bang", "bang", "bang"}));
}

TEST_F(AnimatorTest, EventsReachEveryReceiverSignatureAndStopWithTheState) {
  auto listener = soldier_->AddComponent<ShotListener>();
  animator().SetTrigger("Reload");
  Step(1);
  Step(70);  // the reload (1 s, once) runs out and goes back to idle
  EXPECT_EQ(listener->reloadStarts, 1);
  EXPECT_EQ(listener->sounds, (std::vector<std::string>{"M4_reload", "M4_ready"}));
  EXPECT_TRUE(Upper().IsName("Idle"));
}

TEST_F(AnimatorTest, EventAtTheEndFiresOnceWhenTheStepLandsExactlyOnIt) {
  // Quarter-second frames reach the reload's end at exactly 1.0, in the step that leaves it.
  engine::Runtime::SetFrameTime(0.25f);
  auto listener = soldier_->AddComponent<ShotListener>();
  animator().SetTrigger("Reload");
  Step(1);
  Step(4);
  EXPECT_TRUE(Upper().IsName("Idle"));
  EXPECT_EQ(listener->sounds, (std::vector<std::string>{"M4_reload", "M4_ready"}));
  Step(8);
  EXPECT_EQ(listener->sounds.size(), 2u);
}

TEST_F(AnimatorTest, LoopingEventAtTheEndFiresOncePerLoopOnExactSteps) {
  engine::Runtime::SetFrameTime(0.25f);
  auto listener = soldier_->AddComponent<ShotListener>();
  auto controller = std::make_shared<engine::AnimatorController>(*animator().controller);
  auto& shoot = controller->layers[1].states[*controller->layers[1].FindState("ShootTree")];
  shoot.events.front().time = 1.0f;
  shoot.length = 1.0f;
  animator().controller = controller;
  animator().Play("ShootTree", 1);
  animator().SetBool("Shoot", true);
  Step(12);  // three loops, each ending exactly on a frame
  EXPECT_EQ(listener->shots.size(), 3u);
}

TEST_F(AnimatorTest, EventWithoutReceiverWarnsOnce) {
  animator().SetBool("Shoot", true);
  Step(100);
  int warnings = 0;
  for (const auto& line : log().lines()) {
    if (line.text.find("\"OnShot\" has no receiver") != std::string::npos) ++warnings;
  }
  EXPECT_EQ(warnings, 1);
}

TEST_F(AnimatorTest, ReceiverMayDestroyTheAnimatorsObject) {
  auto listener = soldier_->AddComponent<ShotListener>();
  listener->destroyOnShot = true;
  animator().SetBool("Shoot", true);
  Step(40);
  EXPECT_FALSE(soldier_);
  Step(2);
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStillAndStartsAfreshWhenEnabled) {
  auto listener = soldier_->AddComponent<ShotListener>();
  animator().SetBool("Shoot", true);
  Step(10);
  animator().SetEnabled(false);
  Step(60);
  EXPECT_TRUE(listener->shots.empty());
  EXPECT_TRUE(Upper().IsName("ShootTree"));
  animator().SetEnabled(true);
  // Enabling rebinds: default states again, parameters kept.
  EXPECT_TRUE(Upper().IsName("Idle"));
  EXPECT_TRUE(animator().GetBool("Shoot"));
  Step(1);
  EXPECT_TRUE(Upper().IsName("ShootTree"));
}

TEST_F(AnimatorTest, SpeedScalesTimeAndZeroOrLessHolds) {
  struct Case {
    float speed;
    float expected;  // normalised time of the 1 s idle after 30 frames
  };
  for (const Case c : {Case{1.0f, 0.5f}, Case{2.0f, 1.0f}, Case{0.0f, 0.0f}, Case{-1.0f, 0.0f}}) {
    animator().Play("Idle", 0);
    animator().speed = c.speed;
    Step(30);
    EXPECT_NEAR(Base().normalizedTime, c.expected, 1e-4f) << "speed " << c.speed;
  }
}

TEST_F(AnimatorTest, PlayEntersAStateAtOnceOnTheLayerThatHasIt) {
  animator().Play("ReloadTree");
  EXPECT_TRUE(Upper().IsName("ReloadTree"));
  EXPECT_TRUE(Base().IsName("Idle"));
  animator().Play("Idle", 1, 0.25f);
  EXPECT_FLOAT_EQ(Upper().normalizedTime, 0.25f);
  animator().Play("ShootTree", 0);  // not on that layer
  animator().Play("Nowhere");
  EXPECT_TRUE(Upper().IsName("Idle"));
  EXPECT_TRUE(log().Contains("no state \"Nowhere\""));
}

TEST_F(AnimatorTest, ParametersKeepTheirTypesAndIgnoreUnknownNames) {
  EXPECT_TRUE(animator().GetBool("Crouch"));
  EXPECT_FLOAT_EQ(animator().GetFloat("WeaponType"), 2.5f);
  animator().SetInteger("MoveState", 3);
  animator().SetFloat("MoveState", 9.0f);  // wrong type
  animator().SetBool("Missing", true);
  animator().SetTrigger("Shoot");  // a bool, not a trigger
  EXPECT_EQ(animator().GetInteger("MoveState"), 3);
  EXPECT_FALSE(animator().GetBool("Shoot"));
  EXPECT_FALSE(animator().GetBool("Missing"));
  EXPECT_FALSE(animator().HasParameter("Missing"));
  EXPECT_TRUE(animator().HasParameter("MoveX"));
  EXPECT_TRUE(log().lines().empty());
}

TEST_F(AnimatorTest, NumberConditionsChooseStates) {
  struct Case {
    const char* parameter;
    float value;
    const char* state;
  };
  const Case cases[] = {{"MoveX", 0.6f, "Strafe"},
                        {"MoveX", 0.5f, "Idle"},
                        {"MoveState", 7, "Dead"},
                        {"MoveState", 6, "Idle"}};
  for (const Case& c : cases) {
    animator().Play("Idle", 0);
    animator().SetFloat("MoveX", 0.0f);
    animator().SetInteger("MoveState", 0);
    if (std::string(c.parameter) == "MoveX") animator().SetFloat(c.parameter, c.value);
    if (std::string(c.parameter) == "MoveState") {
      animator().SetInteger(c.parameter, static_cast<int>(c.value));
    }
    Step(1);
    EXPECT_TRUE(Base().IsName(c.state)) << c.parameter << " " << c.value << " -> " << Base().name;
  }
}

TEST_F(AnimatorTest, DampedFloatFollowsTheCriticallyDampedCurve) {
  // x(t) = target (1 - (1 + w t) e^(-w t)) with w = 2 / damp time, from rest at 0.
  constexpr float kDamp = 0.3f;
  const float w = 2.0f / kDamp;
  float previous = 0.0f;
  for (int frame = 1; frame <= 90; ++frame) {
    animator().SetFloat("MoveX", 1.0f, kDamp, kFrame);
    const float t = frame * kFrame;
    const float expected = 1.0f - (1.0f + w * t) * std::exp(-w * t);
    const float value = animator().GetFloat("MoveX");
    ASSERT_NEAR(value, expected, 2e-3f) << "frame " << frame;
    ASSERT_GE(value, previous);
    ASSERT_LE(value, 1.0f);
    previous = value;
  }
  // Damp time 0 or less sets at once.
  animator().SetFloat("MoveX", -3.0f, 0.0f, kFrame);
  EXPECT_FLOAT_EQ(animator().GetFloat("MoveX"), -3.0f);
}

TEST_F(AnimatorTest, DampedFloatChasesAMovingTargetFromItsOwnVelocity) {
  // A reversed input turns the value smoothly instead of jumping.
  for (int frame = 0; frame < 30; ++frame) animator().SetFloat("MoveX", 1.0f, 0.4f, kFrame);
  const float atTurn = animator().GetFloat("MoveX");
  animator().SetFloat("MoveX", -1.0f, 0.4f, kFrame);
  EXPECT_GT(animator().GetFloat("MoveX"), atTurn - 0.05f);
  for (int frame = 0; frame < 240; ++frame) animator().SetFloat("MoveX", -1.0f, 0.4f, kFrame);
  EXPECT_NEAR(animator().GetFloat("MoveX"), -1.0f, 1e-3f);
}

TEST_F(AnimatorTest, LayersReportNamesWeightsAndMissingLayers) {
  EXPECT_EQ(animator().layerCount(), 2);
  EXPECT_EQ(animator().GetLayerIndex("UpperBody"), 1);
  EXPECT_EQ(animator().GetLayerIndex("Legs"), -1);
  EXPECT_FLOAT_EQ(animator().GetLayerWeight(1), 0.75f);
  animator().SetLayerWeight(1, 0.2f);
  EXPECT_FLOAT_EQ(animator().GetLayerWeight(1), 0.2f);
  const engine::AnimatorStateInfo missing = animator().GetCurrentAnimatorStateInfo(2);
  EXPECT_FALSE(missing.IsName(""));
  EXPECT_FALSE(missing.IsName("Idle"));
  EXPECT_FLOAT_EQ(missing.normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, WithoutControllerEverythingIsHarmless) {
  animator().controller = nullptr;
  EXPECT_FALSE(animator().isInitialized());
  animator().SetTrigger("Jump");
  animator().SetFloat("MoveX", 1.0f, 0.3f, kFrame);
  animator().Play("Idle");
  Step(3);
  EXPECT_FALSE(Base().IsName("Idle"));
  EXPECT_EQ(animator().layerCount(), 0);
}

TEST_F(AnimatorTest, NewControllerStartsAfresh) {
  animator().SetBool("Shoot", true);
  animator().SetFloat("WeaponType", 6.0f);
  Step(5);
  animator().controller = engine::AnimatorController::FromFile(
      std::filesystem::path(FPS_CONTENT_DIR) / "Resources/Test/AnimSoldier.controller.json");
  EXPECT_TRUE(animator().isInitialized());
  EXPECT_TRUE(Upper().IsName("Idle"));
  EXPECT_FALSE(animator().GetBool("Shoot"));
  EXPECT_FLOAT_EQ(animator().GetFloat("WeaponType"), 2.5f);
}

// A kept index is only good for the controller it was found in: the same name sits elsewhere, has
// another type or is missing in other controllers.
TEST_F(AnimatorTest, KeptParameterIsFoundAgainAfterTheControllerIsSwapped) {
  using Controller = engine::AnimatorController;
  using Type = engine::AnimatorControllerParameterType;
  const auto withParameters = [](std::vector<std::pair<const char*, Type>> parameters) {
    auto controller = std::make_shared<Controller>();
    for (const auto& [name, type] : parameters) {
      Controller::Parameter p;
      p.name = name;
      p.type = type;
      controller->parameters.push_back(p);
    }
    return controller;
  };
  const std::shared_ptr<Controller> soldier = animator().controller;
  engine::AnimatorParameter moveX("MoveX");
  animator().SetFloat(moveX, 0.25f);
  EXPECT_FLOAT_EQ(animator().GetFloat("MoveX"), 0.25f);

  // Where the soldier has MoveX (index 4), this one has another float.
  animator().controller = withParameters({{"A", Type::Float},
                                          {"B", Type::Float},
                                          {"C", Type::Float},
                                          {"D", Type::Float},
                                          {"Other", Type::Float},
                                          {"MoveX", Type::Float}});
  animator().SetFloat(moveX, 0.5f);
  EXPECT_FLOAT_EQ(animator().GetFloat("MoveX"), 0.5f);
  EXPECT_FLOAT_EQ(animator().GetFloat("Other"), 0.0f);

  animator().controller = withParameters({{"MoveX", Type::Bool}});
  animator().SetFloat(moveX, 1.0f);  // wrong type: ignored
  EXPECT_FALSE(animator().GetBool("MoveX"));

  animator().controller = withParameters({{"Other", Type::Float}});
  animator().SetFloat(moveX, 1.0f);  // unknown here: ignored
  EXPECT_FLOAT_EQ(animator().GetFloat("Other"), 0.0f);

  animator().controller = nullptr;
  animator().SetFloat(moveX, 1.0f);

  animator().controller = soldier;
  animator().SetFloat(moveX, 0.75f);
  EXPECT_FLOAT_EQ(animator().GetFloat("MoveX"), 0.75f);
  EXPECT_FLOAT_EQ(animator().GetFloat("WeaponType"), 2.5f);
  EXPECT_TRUE(log().lines().empty());
}

TEST_F(AnimatorTest, StateWithAClipMovesTheTransformsOnlyWhileEnabled) {
  auto door = engine::SceneObject::Create("Door");
  auto lid = engine::SceneObject::Create("Lid");
  lid->transform().SetParent(door->transform(), false);
  auto opener = door->AddComponent<engine::Animator>();
  opener->controller = engine::AnimatorController::Load("Test/AnimDoor");
  opener->SetEnabled(false);  // the door stays shut until something enables it
  Step(30);
  EXPECT_FLOAT_EQ(lid->transform().localEulerAngles().x, 0.0f);
  opener->SetEnabled(true);
  Step(60);  // half of the 2 s clip; the state takes the clip's length
  EXPECT_FLOAT_EQ(opener->GetCurrentAnimatorStateInfo(0).length, 2.0f);
  EXPECT_NEAR(lid->transform().localEulerAngles().x, 45.0f, 0.05f);
  Step(120);  // a state that does not loop holds its last frame
  EXPECT_NEAR(lid->transform().localEulerAngles().x, 90.0f, 0.05f);
}

// A layer whose try took nothing skips its transitions until something they read changes;
// every kind of change must bring it to try again.
TEST_F(AnimatorTest, ALayerThatFoundNothingToTakeStillAnswersEveryLaterChange) {
  struct Case {
    const char* change;
    std::function<void()> apply;
    const char* base;
    const char* upper;
  };
  engine::AnimatorParameter moveX("MoveX");
  engine::AnimatorParameter shoot("Shoot");
  const Case cases[] = {
      {"float", [&] { animator().SetFloat("MoveX", 0.6f); }, "Strafe", "Idle"},
      {"kept float", [&] { animator().SetFloat(moveX, 0.6f); }, "Strafe", "Idle"},
      {"kept damped float", [&] { animator().SetFloat(moveX, 2.0f, 0.01f, 1.0f); }, "Strafe",
       "Idle"},
      {"kept bool", [&] { animator().SetBool(shoot, true); }, "Idle", "ShootTree"},
      {"damped float", [&] { animator().SetFloat("MoveX", 2.0f, 0.01f, 1.0f); }, "Strafe", "Idle"},
      {"integer", [&] { animator().SetInteger("MoveState", 7); }, "Dead", "Idle"},
      {"trigger", [&] { animator().SetTrigger("Jump"); }, "Jump", "Idle"},
      {"bool", [&] { animator().SetBool("Shoot", true); }, "Idle", "ShootTree"},
      // Strafe has a way out of its own that the idle state lacked.
      {"played state", [&] { animator().Play("Strafe", 0); }, "Idle", "Idle"},
  };
  for (const Case& c : cases) {
    animator().Play("Idle", 0);
    animator().Play("Idle", 1);
    animator().SetFloat("MoveX", 0.0f);
    animator().SetInteger("MoveState", 0);
    animator().SetBool("Shoot", false);
    Step(3);
    ASSERT_TRUE(Base().IsName("Idle")) << c.change;
    c.apply();
    Step(1);
    EXPECT_TRUE(Base().IsName(c.base)) << c.change << " -> " << Base().name;
    EXPECT_TRUE(Upper().IsName(c.upper)) << c.change << " -> " << Upper().name;
  }
}

// A trigger used up by one layer's transition is a change for another layer that reads it.
TEST_F(AnimatorTest, ATriggerUsedUpOnOneLayerReachesTheOthers) {
  using Controller = engine::AnimatorController;
  using Mode = engine::AnimatorConditionMode;
  const auto parameter = [](const char* name, engine::AnimatorControllerParameterType type) {
    Controller::Parameter p;
    p.name = name;
    p.type = type;
    return p;
  };
  // Two states; the one transition goes to the second.
  const auto layer = [](const char* first, const char* second, std::optional<int> from,
                        std::vector<Controller::Condition> conditions) {
    Controller::Layer l;
    l.states.resize(2);
    l.states[0].name = first;
    l.states[1].name = second;
    Controller::Transition t;
    t.from = from;
    t.to = 1;
    t.conditions = std::move(conditions);
    l.transitions.push_back(t);
    return l;
  };
  auto controller = std::make_shared<Controller>();
  controller->parameters = {parameter("Go", engine::AnimatorControllerParameterType::Trigger),
                            parameter("Ready", engine::AnimatorControllerParameterType::Bool)};
  controller->layers = {layer("Wait", "Went", std::nullopt, {{0, Mode::If, 0}, {1, Mode::If, 0}}),
                        layer("Held", "Free", 0, {{0, Mode::IfNot, 0}})};
  animator().controller = controller;
  animator().SetTrigger("Go");
  Step(2);  // the mover waits for Ready, the holder for the trigger to go
  ASSERT_TRUE(animator().GetCurrentAnimatorStateInfo(1).IsName("Held"));
  animator().SetBool("Ready", true);
  Step(1);
  EXPECT_TRUE(animator().GetCurrentAnimatorStateInfo(0).IsName("Went"));
  EXPECT_TRUE(animator().GetCurrentAnimatorStateInfo(1).IsName("Free"));
}
