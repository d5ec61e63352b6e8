/*
 * Tests the lazily made singletons outside any scene: one construction per type, reset, nested
 * use, failing constructors and racing threads. Small types count their constructions in static
 * members, which the fixture sets back before each test. The last test covers the variant that
 * holds a replaceable default object.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/StaticState.h"
#include "framework/Singleton.h"
#include "framework/SingletonBase.h"
#include "support/GameTest.h"

namespace {

struct Inner : HxFramework::Singleton<Inner> {
  inline static int made = 0;
  Inner() { ++made; }
};

// Asks another singleton for its instance while it is built, as the weapon proxy does.
struct Outer : HxFramework::Singleton<Outer> {
  Inner* inner;
  // Runs while Outer is still being made, so making one singleton must not block the making of
  // another.
  Outer() : inner(&Inner::Instance()) {}
};

// Fails the first `failures` constructions.
struct Flaky : HxFramework::Singleton<Flaky> {
  inline static int failures = 0;
  inline static int attempts = 0;
  Flaky() {
    ++attempts;
    // Counts down as it tests. With failures at 1, the first attempt sees 1 and throws, leaving 0;
    // the second sees 0 and succeeds.
    if (failures-- > 0) throw std::runtime_error("not yet");
  }
};

struct Slow : HxFramework::Singleton<Slow> {
  // Atomic because, if the guard failed, several threads would be inside the constructor at once.
  inline static std::atomic<int> made = 0;
  Slow() {
    ++made;
    // Keeps the first construction open long enough for the other threads to arrive during it.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
};

class Singletons : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Inner::made = 0;
    Flaky::failures = 0;
    Flaky::attempts = 0;
    Slow::made = 0;
  }
};

TEST_F(Singletons, InstanceIsMadeOnceAndResetMakesANewOne) {
  Inner& first = Inner::Instance();
  EXPECT_EQ(&Inner::Instance(), &first);
  EXPECT_EQ(Inner::made, 1);
  Inner::Reset();
  Inner::Instance();
  // The count is compared, not the address, since a new object may be placed where the old one
  // was. The reference taken before Reset must not be used any more.
  EXPECT_EQ(Inner::made, 2);
}

TEST_F(Singletons, AConstructorMayAskAnotherSingleton) {
  Outer& outer = Outer::Instance();
  EXPECT_EQ(outer.inner, &Inner::Instance());
  EXPECT_EQ(Inner::made, 1);
}

struct RetryCase {
  int failures;
  int callsThatThrow;
};

class SingletonRetry : public Singletons, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(SingletonRetry, AFailingConstructorLeavesNoInstanceAndTheNextCallTriesAgain) {
  Flaky::failures = GetParam().failures;
  for (int i = 0; i < GetParam().callsThatThrow; ++i) {
    EXPECT_THROW(Flaky::Instance(), std::runtime_error);
  }
  Flaky& made = Flaky::Instance();
  EXPECT_EQ(&Flaky::Instance(), &made);
  // With 3 failures there are 3 throwing attempts and 1 that succeeds, so 4. The repeated ask in
  // between adds none.
  EXPECT_EQ(Flaky::attempts, GetParam().failures + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, SingletonRetry,
                         ::testing::Values(RetryCase{0, 0}, RetryCase{1, 1}, RetryCase{3, 3}));

TEST_F(Singletons, ThreadsRacingForTheFirstInstanceShareOne) {
  std::vector<std::thread> threads;
  // Sized before the threads start, so each one writes its own slot and the vector never moves.
  std::vector<Slow*> seen(8);
  for (int i = 0; i < 8; ++i) {
    // The index is captured by value because the loop changes it while the threads run.
    threads.emplace_back([&seen, i] { seen[i] = &Slow::Instance(); });
  }
  // All threads must be finished before the slots are read.
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(Slow::made, 1);
  for (Slow* s : seen) EXPECT_EQ(s, seen[0]);
}

TEST_F(Singletons, StaticStateResetForgetsEveryInstance) {
  Inner::Instance();
  engine::StaticState::ResetAll();
  Inner::Instance();
  EXPECT_EQ(Inner::made, 2);
}

struct Settings {
  int value = 1;
};

TEST_F(Singletons, SingletonBaseHoldsADefaultUntilReplaced) {
  using Single = HxFramework::SingletonBase<Settings>;
  EXPECT_EQ(Single::Single().value, 1);
  Single::Single().value = 5;
  auto replacement = std::make_unique<Settings>();
  replacement->value = 9;
  // Ownership moves to the holder, and the earlier object with value 5 is no longer the one
  // returned.
  Single::SetSingle(std::move(replacement));
  EXPECT_EQ(Single::Single().value, 9);
  // Null is refused by an exception, so the holder is never left without an object this way.
  EXPECT_THROW(Single::SetSingle(nullptr), std::invalid_argument);
  engine::StaticState::ResetAll();
  // The reset drops the replacement too: the next ask builds a fresh default with value 1, not 5
  // or 9.
  EXPECT_EQ(Single::Single().value, 1);
}

}  // namespace
