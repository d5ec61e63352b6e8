/*
 * Pins down the order of work within a frame by having components, frame hooks and sequences write
 * into one shared log, which the tests compare with the expected lines. Each entry begins with the
 * frame number, so a line also tells in which frame something ran. A test sets up objects, calls
 * Step for whole frames, and often clears the log midway to look at the last frames alone. The
 * later tests count calls instead, for hook access and for fixed physics steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Runtime.h"
#include "support/EngineTest.h"

namespace {

using engine::FrameLoop;
using engine::FramePhase;
using engine::SceneObject;
using engine::Sequence;
using engine::Time;

// Shared by the free Record function and the hooks, and therefore global. It outlives a single
// test, so SetUp has to clear it.
std::vector<std::string> events;

// Time::frameCount() is still 0 before the first Step, so entries made while a test builds its
// objects start with 0.
void Record(const std::string& what) {
  events.push_back(std::to_string(Time::frameCount()) + " " + what);
}

// Records every frame hook it gets, prefixed with the frame number.
class Recorder : public engine::Component {
 public:
  std::string label = "A";
  bool startWaits = false;
  bool addDuringUpdate = false;

  void Awake() override { Record(label + " Awake"); }
  void OnEnable() override { Record(label + " OnEnable"); }
  void Start() override {
    Record(label + " Start");
    if (startWaits) StartWaits();
  }
  void FixedUpdate() override { Record(label + " FixedUpdate"); }
  void Update() override {
    Record(label + " Update");
    // Limited to frame 2, so that one component is added and not one per frame. The new one keeps
    // addDuringUpdate false and adds none itself.
    if (addDuringUpdate && Time::frameCount() == 2) {
      gameObject().AddComponent<Recorder>()->label = "B";
    }
  }
  void LateUpdate() override { Record(label + " LateUpdate"); }
  void OnDisable() override { Record(label + " OnDisable"); }
  void OnDestroy() override { Record(label + " OnDestroy"); }

 private:
  // Starts one sequence for each kind of wait at the same moment, so the order in the log comes
  // from the waits. Called from Start, in frame 1, at time 0.02: the 0.03 s waits are due at 0.05.
  void StartWaits() {
    StartSequence(After(engine::NextFrame(), "NextFrame"));
    StartSequence(After(engine::EndOfFrame(), "EndOfFrame"));
    StartSequence(After(engine::NextPhysicsStep(), "NextPhysicsStep"));
    StartSequence(After(engine::WaitSeconds(0.03f), "WaitSeconds"));
    StartSequence(After(engine::WaitRealSeconds(0.03f), "WaitRealSeconds"));
    StartSequence(After(engine::WaitUntil([] { return Time::frameCount() >= 3; }), "WaitUntil"));
  }

  // Both parameters are taken by value, so they are copied into the coroutine's own state;
  // references could dangle once StartWaits has returned.
  template <class Wait>
  Sequence After(Wait wait, std::string name) {
    co_await wait;
    Record("seq " + name);
  }
};

class FrameOrder : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    events.clear();
    // One fixed step per frame.
    engine::Runtime::SetFrameTime(0.02f);
    // One hook per phase marks where that phase falls, so that component calls and resumed
    // sequences can be placed before or after it.
    FrameLoop::AddHook(FramePhase::Input, [] { Record("Input"); });
    FrameLoop::AddHook(FramePhase::SceneLoad, [] { Record("SceneLoad"); });
    FrameLoop::AddHook(FramePhase::PhysicsStep, [] { Record("PhysicsStep"); });
    FrameLoop::AddHook(FramePhase::AfterUpdate, [] { Record("AfterUpdate"); });
    FrameLoop::AddHook(FramePhase::Animation, [] { Record("Animation"); });
    FrameLoop::AddHook(FramePhase::Render, [] { Record("Render"); });
    FrameLoop::AddHook(FramePhase::EndOfFrame, [] { Record("EndOfFrame"); });
  }
};

TEST_F(FrameOrder, HooksAndEveryKindOfWaitResumeInFrameOrder) {
  auto object = SceneObject::Create("Recorder");
  object->AddComponent<Recorder>()->startWaits = true;
  // The waits begin in Start, after the physics step of frame 1 but before the end of that frame.
  // So EndOfFrame still resumes in frame 1, while NextPhysicsStep has to wait for frame 2.
  Step(3);

  const std::vector<std::string> expected = {
      "0 A Awake", "0 A OnEnable",
      // Start comes before the first Update; the first FixedUpdate waits for Start.
      "1 Input", "1 SceneLoad", "1 PhysicsStep", "1 A Start", "1 A Update", "1 AfterUpdate",
      "1 Animation", "1 A LateUpdate", "1 Render", "1 seq EndOfFrame", "1 EndOfFrame",
      //
      "2 Input", "2 SceneLoad", "2 A FixedUpdate", "2 seq NextPhysicsStep", "2 PhysicsStep",
      "2 A Update", "2 seq NextFrame", "2 AfterUpdate", "2 Animation", "2 A LateUpdate", "2 Render",
      "2 EndOfFrame",
      // Time 0.06 passes the 0.05 the timed waits were given; the condition turned true.
      "3 Input", "3 SceneLoad", "3 A FixedUpdate", "3 PhysicsStep", "3 A Update",
      "3 seq WaitSeconds", "3 seq WaitRealSeconds", "3 seq WaitUntil", "3 AfterUpdate",
      "3 Animation", "3 A LateUpdate", "3 Render", "3 EndOfFrame"};
  EXPECT_EQ(events, expected);
}

TEST_F(FrameOrder, ComponentAddedDuringUpdateStartsAndUpdatesNextFrame) {
  SceneObject::Create("Recorder")->AddComponent<Recorder>()->addDuringUpdate = true;
  // B is added in the Update of frame 2. Clearing the log afterwards leaves frame 3, where B
  // starts before any Update but gets no FixedUpdate, since physics came earlier in the frame than
  // its Start.
  Step(2);
  events.clear();
  Step(1);
  const std::vector<std::string> frame3 = {
      "3 Input",        "3 SceneLoad", "3 A FixedUpdate", "3 PhysicsStep", "3 B Start",
      "3 A Update",     "3 B Update",  "3 AfterUpdate",   "3 Animation",   "3 A LateUpdate",
      "3 B LateUpdate", "3 Render",    "3 EndOfFrame"};
  EXPECT_EQ(events, frame3);
}

TEST_F(FrameOrder, AwakeAndEnableRunAtOnceButUpdateWaitsForThePhase) {
  auto object = SceneObject::Create("Recorder");
  Step(1);
  events.clear();
  // Added between frames, as a frame hook or a sequence would.
  object->AddComponent<Recorder>();
  EXPECT_EQ(events, (std::vector<std::string>{"1 A Awake", "1 A OnEnable"}));
  Step(1);
  // Entries 0 and 1 are Awake and OnEnable, and 2 to 4 are Input, SceneLoad and PhysicsStep. There
  // is no FixedUpdate between them, because the component has not started yet.
  EXPECT_EQ(events[5], "2 A Start");
  EXPECT_EQ(events[6], "2 A Update");
}

TEST_F(FrameOrder, DisabledComponentStartsOnlyOnceEnabled) {
  auto object = SceneObject::Create("Recorder");
  object->SetActive(false);
  auto recorder = object->AddComponent<Recorder>();
  recorder->SetEnabled(false);
  Step(2);
  // Activating the object wakes the component although it is disabled itself. OnEnable and Start
  // wait for its own switch, two lines of the expected log later.
  object->SetActive(true);
  Step(1);
  recorder->SetEnabled(true);
  Step(1);
  std::vector<std::string> hooks;
  for (const std::string& event : events) {
    // The spaces around A keep out the phase entries such as AfterUpdate and Animation.
    if (event.find(" A ") != std::string::npos) hooks.push_back(event);
  }
  EXPECT_EQ(hooks, (std::vector<std::string>{"2 A Awake", "3 A OnEnable", "4 A Start", "4 A Update",
                                             "4 A LateUpdate"}));
}

// Turns the other recorders off and on from its own Update, as game code does mid-frame.
class Switcher : public engine::Component {
 public:
  // Either reference may be empty, and then that switch is left alone. If both are set, the
  // switching off comes first.
  engine::Ref<Recorder> off;
  engine::Ref<Recorder> on;

  void Update() override {
    if (off) off->SetEnabled(false);
    if (on) on->SetEnabled(true);
  }
};

TEST_F(FrameOrder, SwitchesMidFrameAndListGapsKeepEachComponentsOwnUpdates) {
  auto doomed = SceneObject::Create("doomed");
  doomed->AddComponent<Recorder>();
  auto object = SceneObject::Create("recorders");
  // Added ahead of the recorders, so that its Update runs before theirs and a switch can still
  // affect their turn in the same frame.
  auto switcher = object->AddComponent<Switcher>();
  auto early = object->AddComponent<Recorder>();
  auto late = object->AddComponent<Recorder>();
  auto last = object->AddComponent<Recorder>();
  early->label = "E";
  late->label = "L";
  last->label = "Z";
  Step(1);
  // The destroyed one leaves a gap that closes between frames, moving everyone after it.
  engine::Destroy(doomed);
  // L is disabled from outside before frame 2, and E by the switcher during it, which leaves Z as
  // the one recorder to update in frame 3.
  late->SetEnabled(false);
  switcher->off = early;
  Step(1);
  // Emptied so that frame 3 runs without any switching and shows the list after the gap has
  // closed.
  switcher->off = engine::Ref<Recorder>();
  events.clear();
  Step(1);
  // Switched on before its turn it updates this frame; switched off, it stops at once.
  switcher->off = last;
  switcher->on = late;
  Step(1);
  std::vector<std::string> updates;
  for (const std::string& event : events) {
    // The leading space keeps out FixedUpdate, LateUpdate and AfterUpdate, which contain the same
    // word.
    if (event.find(" Update") != std::string::npos) updates.push_back(event);
  }
  EXPECT_EQ(updates, (std::vector<std::string>{"3 Z Update", "4 L Update"}));
}

TEST_F(FrameOrder, HooksAddedDuringTheirPhaseWaitAndRemovedOnesStopAtOnce) {
  // Declared before the first hook because that hook captures it by reference; it gets its value
  // below, before any frame runs.
  engine::FrameHookId second = 0;
  const engine::FrameHookId first = FrameLoop::AddHook(FramePhase::Render, [&] {
    Record("first");
    FrameLoop::RemoveHook(second);
    FrameLoop::AddHook(FramePhase::Render, [] { Record("added"); });
  });
  second = FrameLoop::AddHook(FramePhase::Render, [] { Record("second"); });
  Step(1);
  // The first hook ran once, in frame 1, and so added one hook. Without this removal it would run
  // again in frame 2 and add another.
  FrameLoop::RemoveHook(first);
  events.clear();
  Step(1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "2 added"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "2 first"), 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "2 second"), 0);
}

// Hooks are found at AddComponent time whatever their access, and through base classes.
class ProtectedUpdate : public engine::Component {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

// Declares no Update of its own, so a search limited to the most derived class would miss it.
class InheritsUpdate : public ProtectedUpdate {};

class PrivateLate : public engine::Component {
 public:
  int lateUpdates = 0;

 private:
  void LateUpdate() override { ++lateUpdates; }
};

TEST_F(FrameOrder, OverriddenHooksRunWhateverTheirAccess) {
  auto object = SceneObject::Create("access");
  auto direct = object->AddComponent<ProtectedUpdate>();
  auto inherited = object->AddComponent<InheritsUpdate>();
  auto late = object->AddComponent<PrivateLate>();
  // Two frames have to give exactly 2 calls each: a hook registered twice, once for the class and
  // once for its base, would show as 4.
  Step(2);
  EXPECT_EQ(direct->updates, 2);
  EXPECT_EQ(inherited->updates, 2);
  EXPECT_EQ(late->lateUpdates, 2);
}

// The steps expected are the whole multiples of 0.02 s in the scaled time of the frames. For 1/60
// s over 3 frames that is 0.05 / 0.02 = 2.5, so 2 steps, and the remainder has to carry over
// between frames. A 1 s frame is capped first: 0.333 / 0.02 = 16.7, so 16.
struct FixedStepCase {
  float frameTime;
  float timeScale;
  int frames;
  int physicsSteps;
};

class FixedSteps : public EngineTest, public ::testing::WithParamInterface<FixedStepCase> {};

TEST_P(FixedSteps, FollowTheScaledTimeAccumulator) {
  int steps = 0;
  FrameLoop::AddHook(FramePhase::PhysicsStep, [&steps] {
    // Inside a physics step the delta is the fixed step, whatever the frame time and time scale of
    // the case.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    ++steps;
  });
  engine::Runtime::SetFrameTime(GetParam().frameTime);
  Time::SetTimeScale(GetParam().timeScale);
  Step(GetParam().frames);
  EXPECT_EQ(steps, GetParam().physicsSteps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedSteps,
    ::testing::Values(FixedStepCase{0.04f, 1.0f, 1, 2},         // two steps in a 0.04 s frame
                      FixedStepCase{0.02f, 0.0f, 10, 0},        // none while time stands still
                      FixedStepCase{1.0f / 60.0f, 1.0f, 3, 2},  // 0.05 s of frames
                      FixedStepCase{0.04f, 0.5f, 1, 1},
                      FixedStepCase{1.0f, 1.0f, 1, 16}));  // frame time capped at 1/3 s

TEST_F(FrameOrder, StoppedTimeHoldsScaledWaitsButNotRealOnes) {
  Time::SetTimeScale(0.0f);
  SceneObject::Create("Recorder")->AddComponent<Recorder>()->startWaits = true;
  // Real time still runs at 0.02 s a frame, so the real wait is over in frame 3. The frame count
  // moves on as well and satisfies WaitUntil, while the scaled wait and the physics step do not
  // come.
  Step(4);
  std::vector<std::string> resumed;
  for (const std::string& event : events) {
    // Cuts off the one-digit frame number and the space after it, which holds as long as the test
    // stays below 10 frames.
    if (event.find("seq") != std::string::npos) resumed.push_back(event.substr(2));
  }
  EXPECT_EQ(resumed, (std::vector<std::string>{"seq EndOfFrame", "seq NextFrame",
                                               "seq WaitRealSeconds", "seq WaitUntil"}));
}

}  // namespace
