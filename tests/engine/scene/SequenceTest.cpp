/*
 * Checks coroutine sequences run by components: when they advance, what ends them, and that ending
 * one frees its coroutine frame. Host's sequences write to its trace as they go, and a Guard local
 * in several of them adds to a counter when it is destroyed. Tests start sequences, run frames
 * with Step, then read the trace, the counter or the scheduler's number of running sequences.
 * StartSequence itself runs the body up to its first wait, so a ticker shows one entry before any
 * Step and one more per frame after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/SequenceScheduler.h"
#include "support/EngineTest.h"

namespace {

using engine::NextFrame;
using engine::Ref;
using engine::SceneObject;
using engine::Sequence;
using engine::SequenceScheduler;

// Counts the frames a sequence lives through; the guard proves its frame was freed.
struct Guard {
  explicit Guard(int& freed) : freed_(freed) {}
  ~Guard() { ++freed_; }
  // This refers to a counter inside the Host, so the Host must still exist when the coroutine
  // frame is destroyed.
  int& freed_;
};

class Host : public engine::Component {
 public:
  std::vector<std::string> trace;
  int freed = 0;

  Sequence Ticker(std::string name) {
    // The guard lives in the coroutine frame and the loop has no exit, so freed rises only when
    // the suspended frame is destroyed from outside.
    Guard guard(freed);
    for (;;) {
      trace.push_back(name);
      co_await NextFrame();
    }
  }

  Sequence Inner() {
    Guard guard(freed);
    trace.push_back("inner start");
    co_await NextFrame();
    trace.push_back("inner end");
  }

  Sequence Outer() {
    trace.push_back("outer start");
    // Outer has no Guard of its own, so stopping the pair raises freed by one, for Inner's frame.
    co_await Inner();
    trace.push_back("outer end");
  }

  Sequence Thrower() {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }

  Sequence StopsItself() {
    Guard guard(freed);
    trace.push_back("before");
    // The body is still running when it asks to be stopped, so it carries on to the wait below and
    // is freed there. The entry after that wait is not reached.
    StopAllSequences();
    co_await NextFrame();
    trace.push_back("after");
  }

  // The shared_ptr is a by-value parameter, so the coroutine frame holds a share of the operation
  // until the sequence ends.
  Sequence Awaits(std::shared_ptr<engine::AsyncOperation> operation) {
    co_await operation;
    trace.push_back("done");
  }
};

class Operation : public engine::AsyncOperation {
 public:
  void Finish() { MarkDone(); }
};

class Sequences : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    object = SceneObject::Create("host");
    host = object->AddComponent<Host>();
  }

  Ref<SceneObject> object;
  Ref<Host> host;
};

TEST_F(Sequences, RunAtOnceToTheFirstWaitThenOncePerFrame) {
  host->StartSequence(host->Ticker("t"));
  EXPECT_EQ(host->trace.size(), 1u);
  Step(3);
  EXPECT_EQ(host->trace.size(), 4u);
}

TEST_F(Sequences, NamedStartReplacesAndStopsByNameOrHandle) {
  host->StartSequence("walk", host->Ticker("first"));
  // Starting under a name already in use ends the earlier sequence at once: freed is 1 before any
  // frame has run.
  host->StartSequence("walk", host->Ticker("second"));
  EXPECT_EQ(host->freed, 1);
  auto other = host->StartSequence(host->Ticker("other"));
  Step(1);
  // The three starts give one entry each, then a single frame resumes the two survivors in the
  // order they were started.
  EXPECT_EQ(host->trace, (std::vector<std::string>{"first", "second", "other", "second", "other"}));
  host->StopSequence("walk");
  host->StopSequence(other);
  EXPECT_EQ(host->freed, 3);
  EXPECT_EQ(SequenceScheduler::runningCount(), 0u);
  EXPECT_FALSE(SequenceScheduler::IsRunning(other));
}

TEST_F(Sequences, StopAllEndsOnlyThisHostsSequences) {
  // Both hosts sit on the same object, so stopping has to go by component, not by object.
  auto neighbour = object->AddComponent<Host>();
  host->StartSequence(host->Ticker("a"));
  host->StartSequence(host->Ticker("b"));
  neighbour->StartSequence(neighbour->Ticker("n"));
  host->StopAllSequences();
  EXPECT_EQ(host->freed, 2);
  EXPECT_EQ(SequenceScheduler::runningCount(), 1u);
}

TEST_F(Sequences, AwaitedSequenceRunsToItsEndFirst) {
  host->StartSequence(host->Outer());
  EXPECT_EQ(host->trace, (std::vector<std::string>{"outer start", "inner start"}));
  // Inner's end resumes Outer within the same frame, so no frame is lost between the two last
  // entries.
  Step(1);
  EXPECT_EQ(host->trace,
            (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
  EXPECT_EQ(SequenceScheduler::runningCount(), 0u);
}

TEST_F(Sequences, StoppingTheOuterFreesTheAwaitedOne) {
  host->StartSequence("outer", host->Outer());
  host->StopSequence("outer");
  EXPECT_EQ(host->freed, 1);
  Step(2);
  EXPECT_EQ(host->trace, (std::vector<std::string>{"outer start", "inner start"}));
}

struct HostEnd {
  const char* name;
  // A plain function pointer is enough because the lambdas in the cases capture nothing.
  void (*end)(Ref<SceneObject> object, Ref<Host> host);
};

class SequenceHostEnds : public Sequences, public ::testing::WithParamInterface<HostEnd> {};

TEST_P(SequenceHostEnds, StopTheSequence) {
  auto child = SceneObject::Create("child");
  child->transform().SetParent(object->transform());
  auto childHost = child->AddComponent<Host>();
  childHost->StartSequence(childHost->Ticker("child"));
  host->StartSequence(host->Ticker("t"));
  GetParam().end(object, host);
  Step(2);
  EXPECT_EQ(SequenceScheduler::runningCount(), 0u);
  // After a deactivation the child's trace is still readable and must hold only its first entry.
  // After a destruction the reference is empty, so the trace is not touched and 1 is compared with
  // 1.
  EXPECT_EQ(childHost ? childHost->trace.size() : 1u, 1u);
}

// The last lambda turns the case name into the test's suffix, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SequenceHostEnds,
    ::testing::Values(
        HostEnd{"deactivated", [](Ref<SceneObject> o, Ref<Host>) { o->SetActive(false); }},
        HostEnd{"destroyed", [](Ref<SceneObject> o, Ref<Host>) { engine::Destroy(o); }},
        HostEnd{"immediately", [](Ref<SceneObject> o, Ref<Host>) { engine::DestroyImmediate(o); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sequences, DisablingTheComponentKeepsItsSequences) {
  host->StartSequence(host->Ticker("t"));
  // Unlike deactivating the object, disabling the component leaves its sequences running: one
  // entry from the start and two from the frames make 3.
  host->SetEnabled(false);
  Step(2);
  EXPECT_EQ(host->trace.size(), 3u);
}

TEST_F(Sequences, DestroyedComponentStopsOnlyItsOwn) {
  auto neighbour = object->AddComponent<Host>();
  neighbour->StartSequence(neighbour->Ticker("n"));
  host->StartSequence(host->Ticker("t"));
  engine::Destroy(host);
  Step(1);
  EXPECT_EQ(SequenceScheduler::runningCount(), 1u);
  EXPECT_EQ(neighbour->trace.size(), 2u);
}

TEST_F(Sequences, InactiveHostRefusesToStart) {
  object->SetActive(false);
  // The body does not run even up to its first wait, so the trace stays empty, and the returned
  // handle tests false.
  EXPECT_FALSE(host->StartSequence(host->Ticker("t")));
  EXPECT_TRUE(log().Contains("Sequence not started"));
  EXPECT_EQ(engine::SequenceScheduler::runningCount(), 0u);
  EXPECT_TRUE(host->trace.empty());
}

TEST_F(Sequences, PersistentHostSurvivesUnloading) {
  auto keeper = SceneObject::Create("keeper");
  auto keeperHost = keeper->AddComponent<Host>();
  engine::DontDestroyOnLoad(keeper);
  keeperHost->StartSequence(keeperHost->Ticker("kept"));
  host->StartSequence(host->Ticker("lost"));
  engine::ObjectRegistry::DestroyNonPersistent();
  Step(2);
  EXPECT_EQ(keeperHost->trace.size(), 3u);
  EXPECT_EQ(SequenceScheduler::runningCount(), 1u);
}

TEST_F(Sequences, ExceptionIsLoggedAndEndsOnlyThatSequence) {
  host->StartSequence(host->Thrower());
  // Started after the thrower, this ticker must still get its turn in the frame where the
  // exception ends the other: 1 + 2 entries.
  host->StartSequence(host->Ticker("t"));
  Step(2);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Sequence ended by an exception: boom"));
  EXPECT_EQ(SequenceScheduler::runningCount(), 1u);
  EXPECT_EQ(host->trace.size(), 3u);
}

TEST_F(Sequences, StoppingItselfTakesEffectAtItsNextWait) {
  host->StartSequence(host->StopsItself());
  EXPECT_EQ(host->freed, 1);
  Step(1);
  EXPECT_EQ(host->trace, (std::vector<std::string>{"before"}));
}

TEST_F(Sequences, AsyncOperationResumesTheFrameAfterItIsDone) {
  auto operation = std::make_shared<Operation>();
  std::weak_ptr<Operation> watch = operation;
  host->StartSequence(host->Awaits(operation));
  // Once the test gives up its own pointer, the waiting sequence is the only owner. raw is
  // therefore read before the last Step, which ends the sequence and frees the operation.
  engine::AsyncOperation& raw = *operation;
  operation.reset();
  Step(2);
  EXPECT_TRUE(host->trace.empty());
  EXPECT_FALSE(watch.expired());  // held by the waiting sequence
  watch.lock()->Finish();
  EXPECT_FLOAT_EQ(raw.progress(), 1.0f);
  Step(1);
  EXPECT_EQ(host->trace, (std::vector<std::string>{"done"}));
  EXPECT_TRUE(watch.expired());
}

}  // namespace
