/*
 * Pins down how the key-based dispatchers call their handlers, above all when a handler changes
 * the list it is being called from. Listeners write their letters to one shared log, so a string
 * such as ABC shows both who ran and in what order. In the table of reentry cases listener B acts
 * in the middle of a dispatch, and the logs of that dispatch and the next are compared. The last
 * tests look at Handler itself: when two are equal, and which method a virtual one calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Payload.h"
#include "engine/core/StaticState.h"
#include "framework/CommandDispatcher.h"
#include "framework/GameDispatcher.h"
#include "framework/ViewDispatcher.h"
#include "framework/ViewInteractionDispacher.h"
#include "support/GameTest.h"

using engine::Payload;
using HxFramework::Handler;
using HxFramework::MVC::CommandDispatcher;
using HxFramework::MVC::ViewDispatcher;

namespace {

constexpr int kKey = 7;

// A listener that writes its letter to a shared log and may act once during a dispatch.
struct Listener {
  std::string letter;
  std::string* log;
  std::function<void()> once;

  void On(const Payload&) {
    *log += letter;
    // The letter is written first, so whatever the action logs comes after it. The exchange
    // empties once before the call runs, so a nested dispatch that reaches this listener again
    // does not act a second time, and an action that throws is spent too.
    if (once) std::exchange(once, nullptr)();
  }
  // The handler is made from the listener's address, and each call gives one equal to the last, so
  // a test can remove a listener without keeping the handler it added.
  Handler handler() { return Handler::Of(this, &Listener::On); }
};

// The dispatcher is a singleton that outlives each test, while the listeners are members of the
// fixture, so no registration may be dispatched to after its test has ended.
class Dispatching : public GameTest {
 protected:
  CommandDispatcher& dispatcher = CommandDispatcher::Instance();
  std::string log;
  Listener a{"A", &log, nullptr}, b{"B", &log, nullptr}, c{"C", &log, nullptr},
      d{"D", &log, nullptr};

  void AddABC() {
    for (Listener* l : {&a, &b, &c}) dispatcher.AddEventListener(kKey, l->handler());
  }
  // Clears the log first, so the result holds the letters of this dispatch alone.
  std::string DispatchOnce() {
    log.clear();
    dispatcher.Dispatch(kKey, Payload{});
    return log;
  }
};

struct ReentryCase {
  std::string name;
  // What B does while the first dispatch calls it.
  std::function<void(Dispatching&, CommandDispatcher&, Listener& a, Listener& b, Listener& c,
                     Listener& d)>
      act;
  std::string first;
  std::string second;
};

class Reentry : public Dispatching, public ::testing::WithParamInterface<ReentryCase> {};

TEST_P(Reentry, EveryHandlerThatStaysRunsOnceAndRemovedOnesStop) {
  AddABC();
  // The action is armed after all three are registered and is used up in the first dispatch, so
  // the second runs over the changed list with B merely logging.
  b.once = [this] { GetParam().act(*this, dispatcher, a, b, c, d); };
  EXPECT_EQ(DispatchOnce(), GetParam().first);
  EXPECT_EQ(DispatchOnce(), GetParam().second);
}

// Taking out one handler that has not run yet skips it at once, but dropping the whole key or
// clearing everything lets the running dispatch finish its list: RemoveLaterHandler logs AB,
// RemoveWholeKey logs ABC. NestedDispatchOfSameKey gives ABABCC because the outer run logs A and
// B, the inner one logs A, B and C, and the outer one then goes on with C.
INSTANTIATE_TEST_SUITE_P(
    Cases, Reentry,
    ::testing::Values(
        ReentryCase{"Nothing", [](auto&, auto&, auto&, auto&, auto&, auto&) {}, "ABC", "ABC"},
        ReentryCase{"AddUnderSameKey",
                    [](auto&, auto& disp, auto&, auto&, auto&, auto& d) {
                      // D joins the dispatch already under way, so it shows up in the first log as
                      // well.
                      disp.AddEventListener(kKey, d.handler());
                    },
                    "ABCD", "ABCD"},
        ReentryCase{"RemoveLaterHandler",
                    [](auto&, auto& disp, auto&, auto&, auto& c, auto&) {
                      disp.RemoveEventListener(kKey, c.handler());
                    },
                    "AB", "AB"},
        ReentryCase{"RemoveEarlierHandler",
                    [](auto&, auto& disp, auto& a, auto&, auto&, auto&) {
                      // A has run by now, so its removal shows only in the second log. The running
                      // dispatch must not lose its place: C still comes next and is not skipped.
                      disp.RemoveEventListener(kKey, a.handler());
                    },
                    "ABC", "BC"},
        ReentryCase{"RemoveItself",
                    [](auto&, auto& disp, auto&, auto& b, auto&, auto&) {
                      disp.RemoveEventListener(kKey, b.handler());
                    },
                    "ABC", "AC"},
        ReentryCase{"RemoveAndReAddLaterHandler",
                    [](auto&, auto& disp, auto&, auto&, auto& c, auto&) {
                      // C loses its old place and gets a new one at the end, and must run once in
                      // this dispatch, not twice.
                      disp.RemoveEventListener(kKey, c.handler());
                      disp.AddEventListener(kKey, c.handler());
                    },
                    "ABC", "ABC"},
        ReentryCase{
            "RemoveWholeKey",
            [](auto&, auto& disp, auto&, auto&, auto&, auto&) { disp.RemoveEventListener(kKey); },
            "ABC", ""},
        ReentryCase{"RemoveKeyThenAdd",
                    [](auto&, auto& disp, auto&, auto&, auto&, auto& d) {
                      // The running dispatch finishes the old list with C, and D is first called
                      // by the next dispatch; without the removal D would have run at once.
                      disp.RemoveEventListener(kKey);
                      disp.AddEventListener(kKey, d.handler());
                    },
                    "ABC", "D"},
        ReentryCase{"ClearAll",
                    [](auto&, auto& disp, auto&, auto&, auto&, auto&) { disp.ClearAll(); }, "ABC",
                    ""},
        ReentryCase{
            "NestedDispatchOfSameKey",
            [](auto&, auto& disp, auto&, auto&, auto&, auto&) { disp.Dispatch(kKey, Payload{}); },
            "ABABCC", "ABC"},
        ReentryCase{"NestedDispatchThenRemoveEarlier",
                    [](auto&, auto& disp, auto& a, auto&, auto&, auto&) {
                      disp.Dispatch(kKey, Payload{});
                      disp.RemoveEventListener(kKey, a.handler());
                    },
                    "ABABCC", "BC"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Dispatching, HandlersRunInOrderOfAdding) {
  dispatcher.AddEventListener(kKey, c.handler());
  dispatcher.AddEventListener(kKey, a.handler());
  dispatcher.AddEventListener(kKey, b.handler());
  EXPECT_EQ(DispatchOnce(), "CAB");
}

TEST_F(Dispatching, TwiceAddedHandlerRunsTwiceAndOneRemovalLeavesOne) {
  dispatcher.AddEventListener(kKey, a.handler());
  // Duplicates are kept as separate entries, and a removal takes out one of them.
  dispatcher.AddEventListener(kKey, a.handler());
  EXPECT_EQ(DispatchOnce(), "AA");
  dispatcher.RemoveEventListener(kKey, a.handler());
  EXPECT_EQ(DispatchOnce(), "A");
}

TEST_F(Dispatching, RemovingTheLastHandlerRemovesTheKey) {
  dispatcher.AddEventListener(kKey, a.handler());
  dispatcher.RemoveEventListener(kKey, b.handler());
  EXPECT_TRUE(dispatcher.HasKey(kKey));
  dispatcher.RemoveEventListener(kKey, a.handler());
  EXPECT_FALSE(dispatcher.HasKey(kKey));
  EXPECT_EQ(DispatchOnce(), "");
}

TEST_F(Dispatching, RemovingFromAnUnknownKeyDoesNothing) {
  dispatcher.RemoveEventListener(99, a.handler());
  dispatcher.RemoveEventListener(99);
  dispatcher.Dispatch(99);
  EXPECT_FALSE(dispatcher.HasKey(99));
}

TEST_F(Dispatching, KeyOnlyDispatchDeliversAnEmptyPayload) {
  bool sawEmpty = false;
  dispatcher.AddEventListener(kKey, Handler([&](const Payload& p) { sawEmpty = !p.has_value(); }));
  dispatcher.Dispatch(kKey);
  EXPECT_TRUE(sawEmpty);
}

TEST_F(Dispatching, HandlersReadBackTheBoxedValue) {
  std::vector<std::string> got;
  dispatcher.AddEventListener(kKey, Handler([&](const Payload& p) {
                                // The value is a list of payloads inside a payload, so it is
                                // unpacked in two steps: the outer list first, then each item by
                                // its own type.
                                const auto items = engine::PayloadCast<std::vector<Payload>>(p);
                                got.push_back(engine::PayloadCast<std::string>(items[0]));
                                got.push_back(engine::PayloadCast<bool>(items[1]) ? "yes" : "no");
                              }));
  dispatcher.Dispatch(kKey, std::vector<Payload>{std::string("killer"), true});
  EXPECT_EQ(got, (std::vector<std::string>{"killer", "yes"}));
}

TEST_F(Dispatching, AFailingHandlerEndsTheDispatchAndLeavesTheListAsItWas) {
  dispatcher.AddEventListener(kKey, a.handler());
  // The cast throws for the string, which stops the dispatch before C, but passes for 3. This
  // handler logs nothing, so the good run reads AC.
  dispatcher.AddEventListener(kKey, Handler([](const Payload& p) { engine::PayloadCast<int>(p); }));
  dispatcher.AddEventListener(kKey, c.handler());
  log.clear();
  EXPECT_THROW(dispatcher.Dispatch(kKey, std::string("not an int")), engine::PayloadTypeError);
  EXPECT_EQ(log, "A");
  log.clear();
  dispatcher.Dispatch(kKey, 3);
  EXPECT_EQ(log, "AC");
}

TEST_F(Dispatching, RemovalDuringAFailedDispatchIsStillSweptOut) {
  AddABC();
  b.once = [this] {
    // A is removed before the throw, so the next dispatch must run without it. B's action is spent
    // by then, so B only logs and the result is BC.
    dispatcher.RemoveEventListener(kKey, a.handler());
    throw std::runtime_error("boom");
  };
  EXPECT_THROW(DispatchOnce(), std::runtime_error);
  EXPECT_EQ(DispatchOnce(), "BC");
}

TEST_F(Dispatching, ANestedDispatchOfAnotherKeyFinishesFirst) {
  Listener inner{"i", &log, nullptr};
  dispatcher.AddEventListener(kKey + 1, inner.handler());
  dispatcher.AddEventListener(kKey + 1, inner.handler());
  AddABC();
  // Key 8 has the same inner listener twice, so both of its calls land between B and C.
  b.once = [this] { dispatcher.Dispatch(kKey + 1); };
  EXPECT_EQ(DispatchOnce(), "ABiiC");
}

TEST_F(Dispatching, InMatchAndMenuKeysReachOnlyTheirOwnHandlers) {
  std::vector<int> seen;
  for (int key : {0, 18, 1000, 1044}) {
    dispatcher.AddEventListener(key,
                                Handler([&seen, key](const Payload&) { seen.push_back(key); }));
  }
  // The keys are dispatched in another order than they were added, so the result can only match if
  // each key calls its own handler.
  for (int key : {1044, 0, 1000, 18}) dispatcher.Dispatch(key);
  EXPECT_EQ(seen, (std::vector<int>{1044, 0, 1000, 18}));
}

TEST_F(Dispatching, EachDispatcherClassHasItsOwnInstance) {
  dispatcher.AddEventListener(kKey, a.handler());
  ViewDispatcher::Instance().Dispatch(kKey);
  HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(kKey);
  HxFramework::ECS::GameDispatcher::Instance().Dispatch(kKey);
  // A listens under the same key in the CommandDispatcher alone, so a shared list would show up
  // here as an A.
  EXPECT_EQ(log, "");
  EXPECT_EQ(&CommandDispatcher::Instance(), &dispatcher);
}

TEST_F(Dispatching, StaticStateResetEmptiesTheDispatchers) {
  dispatcher.AddEventListener(kKey, a.handler());
  engine::StaticState::ResetAll();
  EXPECT_FALSE(dispatcher.HasKey(kKey));
}

struct Target {
  void First(const Payload&) {}
  void Second(const Payload&) {}
};

struct EqualityCase {
  std::string name;
  std::function<bool(Target&, Target&)> equal;
  bool expected;
};

class HandlerEquality : public ::testing::TestWithParam<EqualityCase> {};

TEST_P(HandlerEquality, ComparesByObjectAndMethod) {
  Target one, two;
  EXPECT_EQ(GetParam().equal(one, two), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandlerEquality,
                         ::testing::Values(EqualityCase{"SamePairMadeTwice",
                                                        [](Target& x, Target&) {
                                                          return Handler::Of(&x, &Target::First) ==
                                                                 Handler::Of(&x, &Target::First);
                                                        },
                                                        true},
                                           EqualityCase{"OtherObject",
                                                        [](Target& x, Target& y) {
                                                          return Handler::Of(&x, &Target::First) ==
                                                                 Handler::Of(&y, &Target::First);
                                                        },
                                                        false},
                                           EqualityCase{"OtherMethod",
                                                        [](Target& x, Target&) {
                                                          return Handler::Of(&x, &Target::First) ==
                                                                 Handler::Of(&x, &Target::Second);
                                                        },
                                                        false},
                                           EqualityCase{"KeepAliveDoesNotChangeIdentity",
                                                        [](Target& x, Target&) {
                                                          // The attached object takes no part in the
                                                          // comparison, so a handler with it still matches one
                                                          // made without it.
                                                          return Handler::Of(&x, &Target::First)
                                                                     .KeepingAlive(
                                                                         std::make_shared<int>()) ==
                                                                 Handler::Of(&x, &Target::First);
                                                        },
                                                        true},
                                           EqualityCase{"CallbackAndItsCopy",
                                                        [](Target&, Target&) {
                                                          const Handler h([](const Payload&) {});
                                                          const Handler copy = h;
                                                          return h == copy;
                                                        },
                                                        true},
                                           EqualityCase{"TwoCallbacksOfTheSameCode",
                                                        [](Target&, Target&) {
                                                          // Plain callbacks have no object and method to
                                                          // compare, so a copy of a Handler matches it, but
                                                          // two Handlers built from one lambda do not. Code
                                                          // that needs to compare later must keep the Handler
                                                          // or a copy.
                                                          const auto code = [](const Payload&) {};
                                                          return Handler(code) == Handler(code);
                                                        },
                                                        false}),
                         [](const auto& info) { return info.param.name; });

struct Base {
  virtual ~Base() = default;
  virtual void On(const Payload&) { ++baseCalls; }
  int baseCalls = 0;
};
struct Derived : Base {
  void On(const Payload&) override { ++derivedCalls; }
  int derivedCalls = 0;
};

TEST(HandlerOf, BindsVirtualMethodsToTheOverrideAndMatchesTheBaseName) {
  Derived target;
  // A pointer to a virtual member calls the override of the object's real class, so only
  // derivedCalls goes up.
  const Handler viaBase = Handler::Of(&target, &Base::On);
  viaBase(Payload{});
  EXPECT_EQ(target.derivedCalls, 1);
  EXPECT_EQ(target.baseCalls, 0);
  EXPECT_TRUE(viaBase == Handler::Of(static_cast<Base*>(&target), &Base::On));
}

}  // namespace
