/*
 * Queues actions on the main-thread executer and steps frames by hand to see when, where and in
 * what order they run. SetUp fetches the shared host; the static calls put work in its queues, and
 * each Step lets one frame drain them into the vector ran. Nothing runs at the time of the call,
 * so a test must step before it reads results. Some tests queue from a second thread, while the
 * actions themselves run on the test's own thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/ObjectRegistry.h"
#include "sdk/MainThreadExecuter.h"
#include "support/GameTest.h"

using engine::Ref;

namespace {

class Executer : public GameTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, so the host belongs to the world prepared for this test.
    GameTest::SetUp();
    host = MainThreadExecuter::Instance();
  }

  Ref<MainThreadExecuter> host;
  std::vector<std::string> ran;
};

TEST_F(Executer, InstanceMakesOneHiddenPersistentObjectThatOutlivesSceneLoads) {
  EXPECT_EQ(MainThreadExecuter::Instance(), host);
  EXPECT_EQ(host->gameObject().name, "MainThreadExecuter");
  engine::ObjectRegistry::DestroyNonPersistent();
  EXPECT_TRUE(host);
  EXPECT_EQ(engine::ObjectRegistry::objectCount(), 1u);
}

TEST_F(Executer, ActionsFromOtherThreadsRunOnTheMainThreadNextFrameInQueueOrder) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::thread::id> threads;
  std::thread producer([&] {
    for (const char* name : {"a", "b", "c"}) {
      MainThreadExecuter::executeInUpdate([&, name] {
        ran.push_back(name);
        threads.push_back(std::this_thread::get_id());
      });
    }
  });
  // Joining before the check proves that the actions were held back, and not merely that the
  // producer had yet to reach them.
  producer.join();
  EXPECT_TRUE(ran.empty());
  Step(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
  for (const std::thread::id id : threads) EXPECT_EQ(id, mainThread);
}

TEST_F(Executer, ActionsQueuedWhileFramesRunAreEachRunOnceInOrder) {
  constexpr int kActions = 2000;
  // Needs no lock although two threads are at work: the producer only queues, and the pushes
  // happen inside Step on this thread.
  std::vector<int> order;
  std::atomic<bool> done = false;
  std::thread producer([&] {
    for (int i = 0; i < kActions; ++i) {
      MainThreadExecuter::executeInUpdate([&order, i] { order.push_back(i); });
    }
    done = true;
  });
  while (!done) Step(1);
  producer.join();
  // The flag is raised after the last call has returned, yet actions queued since the latest Step
  // may still be waiting. With the producer joined nothing more can arrive, so one further frame
  // empties the queue.
  Step(1);
  ASSERT_EQ(order.size(), static_cast<std::size_t>(kActions));
  for (int i = 0; i < kActions; ++i) ASSERT_EQ(order[i], i);
}

TEST_F(Executer, AnActionQueuedByAnActionRunsTheFrameAfter) {
  MainThreadExecuter::executeInUpdate([this] {
    ran.push_back("first");
    MainThreadExecuter::executeInUpdate([this] { ran.push_back("second"); });
  });
  Step(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  Step(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Executer, AnEmptyActionIsRefusedNamingTheArgument) {
  try {
    MainThreadExecuter::executeInUpdate(nullptr);
    // Reached only if the call did not throw; FAIL then ends the test here.
    FAIL() << "an empty action was queued";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "action");
  }
  EXPECT_THROW(MainThreadExecuter::executeInLateUpdate({}), std::invalid_argument);
  EXPECT_THROW(MainThreadExecuter::executeInFixedUpdate({}), std::invalid_argument);
}

TEST_F(Executer, AFailingActionIsLoggedAndTheActionsBehindItStillRun) {
  MainThreadExecuter::executeInUpdate([this] { ran.push_back("before"); });
  MainThreadExecuter::executeInUpdate([] { throw std::runtime_error("ad callback broke"); });
  MainThreadExecuter::executeInUpdate([this] { ran.push_back("after"); });
  Step(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"before", "after"}));
  EXPECT_TRUE(log().Contains("ad callback broke"));
  // A second frame shows that neither the failed action nor its neighbours stay queued: the size
  // would grow past 2.
  Step(1);
  EXPECT_EQ(ran.size(), 2u);
}

TEST_F(Executer, LateAndFixedQueuesRunInTheirOwnSteps) {
  MainThreadExecuter::executeInLateUpdate([this] { ran.push_back("late"); });
  MainThreadExecuter::executeInFixedUpdate([this] { ran.push_back("fixed"); });
  // Queued last but run first, because the order comes from the frame's steps and not from the
  // order of the calls.
  MainThreadExecuter::executeInUpdate([this] { ran.push_back("update"); });
  Step(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"update", "late"}));
  Step(1);  // the first fixed step falls due in the second frame
  EXPECT_EQ(ran, (std::vector<std::string>{"update", "late", "fixed"}));
}

engine::Sequence CountFrames(std::vector<std::string>& ran) {
  for (int i = 0; i < 3; ++i) {
    ran.push_back("tick");
    co_await engine::NextFrame();
  }
}

TEST_F(Executer, HostsSequencesAcrossSceneLoads) {
  host->StartSequence(CountFrames(ran));
  // The sequence has been started on the persistent host, so clearing the scene must not end it.
  engine::ObjectRegistry::DestroyNonPersistent();
  Step(3);
  EXPECT_EQ(ran, (std::vector<std::string>{"tick", "tick", "tick"}));
}

TEST_F(Executer, ExecuteCoroutineStartsTheSequenceInTheNextFrame) {
  MainThreadExecuter::executeCoroutine(CountFrames(ran));
  EXPECT_TRUE(ran.empty());
  Step(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"tick"}));
}

}  // namespace
