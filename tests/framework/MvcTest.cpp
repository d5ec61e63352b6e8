/*
 * Exercises the three message paths of the MVC layer: mediators listening on the view dispatcher,
 * commands on the command dispatcher, and routes on the view interaction dispatcher. Mediators are
 * registered with a root by name, and removing one must take its listeners along without touching
 * those of others. Commands and routes register themselves when created, and for a command that
 * registration is what keeps it alive. The root persists across scene loads and refuses later
 * copies, so its Init, and the command set-up inside it, happens once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/ObjectRegistry.h"
#include "framework/CommandDispatcher.h"
#include "framework/ViewDispatcher.h"
#include "framework/ViewInteractionDispacher.h"
#include "framework/mvc/CmdBase.h"
#include "framework/mvc/CmdManagerBase.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "framework/mvc/HxMVCApplication.h"
#include "framework/mvc/Mediator.h"
#include "framework/mvc/ViewInteractionBase.h"
#include "framework/mvc/ViewInteractionManagerBase.h"
#include "support/GameTest.h"

using engine::Payload;
using engine::Ref;
using engine::SceneObject;
using HxFramework::Handler;
using namespace HxFramework::MVC;

namespace {

constexpr int kCoinChanged = 1000;
constexpr int kTrophyChanged = 1005;

// Listens to the keys it is given; counts what reaches it.
class CountingMediator : public Mediator {
 public:
  CountingMediator(std::string name, std::vector<int> keys)
      : Mediator(std::move(name)), keys_(std::move(keys)) {}

  // Listening starts here and not in the constructor, so a mediator the root refuses never reaches
  // the dispatcher.
  void OnRegister() override {
    ++registered;
    // Goes through the mediator's own AddEventListener, which also records the key in its interest
    // list.
    for (int key : keys_) AddEventListener(key, Handler::Of(this, &CountingMediator::OnEvent));
  }
  void OnRemove() override { ++removed; }
  void OnEvent(const Payload&) { ++events; }

  int registered = 0;
  int removed = 0;
  int events = 0;

 private:
  std::vector<int> keys_;
};

class Mediators : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    root = SceneObject::Create("Root")->AddComponent<HxMVCApplication>();
  }

  // Hands the mediator back even if the root refused it, so a test can check that its counters
  // stayed at zero.
  std::shared_ptr<CountingMediator> Register(std::string name, std::vector<int> keys) {
    auto mediator = std::make_shared<CountingMediator>(std::move(name), std::move(keys));
    root->RegisterMediator(mediator);
    return mediator;
  }

  Ref<HxMVCApplication> root;
};

struct NameCase {
  std::string given;
  std::string expected;
};

class MediatorNames : public ::testing::TestWithParam<NameCase> {};

// The default replaces only an empty name; any other name passes through as given.
TEST_P(MediatorNames, AnEmptyNameBecomesTheDefault) {
  EXPECT_EQ(Mediator(GetParam().given).MediatorName(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MediatorNames,
                         ::testing::Values(NameCase{"", "Mediator"},
                                           NameCase{"HomePanelMediator", "HomePanelMediator"}));

TEST(MediatorDefaults, WithoutArgumentsItHasTheDefaultNameAndNoPanel) {
  const Mediator mediator;
  EXPECT_EQ(mediator.MediatorName(), "Mediator");
  EXPECT_FALSE(mediator.ViewComponent());
  EXPECT_TRUE(mediator.ListNotificationInterests().empty());
}

TEST_F(Mediators, RegisteringStoresTheMediatorAndCallsOnRegister) {
  auto home = Register("HomePanelMediator", {kCoinChanged});
  EXPECT_EQ(home->registered, 1);
  EXPECT_TRUE(root->HasMediator("HomePanelMediator"));
  EXPECT_EQ(root->RetrieveMediator("HomePanelMediator"), home);
  ViewDispatcher::Instance().Dispatch(kCoinChanged, 5);
  EXPECT_EQ(home->events, 1);
}

TEST_F(Mediators, ASecondMediatorOfTheSameNameIsRefusedWithAnError) {
  auto first = Register("HomePanelMediator", {kCoinChanged});
  auto second = Register("HomePanelMediator", {kCoinChanged});
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Has Mediator:HomePanelMediator"));
  // The refusal comes before OnRegister, so the second mediator adds no listener and the dispatch
  // below reaches only the first.
  EXPECT_EQ(second->registered, 0);
  EXPECT_EQ(root->RetrieveMediator("HomePanelMediator"), first);
  ViewDispatcher::Instance().Dispatch(kCoinChanged);
  EXPECT_EQ(first->events, 1);
  EXPECT_EQ(second->events, 0);
}

TEST_F(Mediators, RemovingAnUnknownNameLogsAndReturnsNothing) {
  // An unknown name is not fatal: the caller gets null along with the logged error.
  EXPECT_EQ(root->RemoveMediator("MenuPanelMediator"), nullptr);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "NO Mediator:MenuPanelMediator"));
}

// One removal scenario: the keys of the mediator that goes and of the one that stays, the key
// dispatched afterwards, and how often the remaining one must hear it.
struct RemovalCase {
  std::string name;
  std::vector<int> removedKeys;
  std::vector<int> keptKeys;
  int dispatchKey;
  int keptEvents;
};

class MediatorRemoval : public Mediators, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(MediatorRemoval, TakesAwayExactlyItsOwnRegistrations) {
  auto removed = Register("LotteryPanelMediator", GetParam().removedKeys);
  auto kept = Register("HomePanelMediator", GetParam().keptKeys);
  // Removal returns the mediator itself, so the caller can still use it after the root has let go.
  EXPECT_EQ(root->RemoveMediator("LotteryPanelMediator"), removed);
  EXPECT_EQ(removed->removed, 1);
  EXPECT_FALSE(root->HasMediator("LotteryPanelMediator"));
  EXPECT_EQ(root->RetrieveMediator("LotteryPanelMediator"), nullptr);

  ViewDispatcher::Instance().Dispatch(GetParam().dispatchKey);
  // Checked through a real dispatch, because a mediator could be gone from the root's table and
  // still be listening.
  EXPECT_EQ(removed->events, 0);
  EXPECT_EQ(kept->events, GetParam().keptEvents);
}

// The cases separate removal by owner from removal by key. In the first, dropping the whole key
// would leave the other mediator with 0 events instead of 1. In the second, both registrations of
// the doubled key must go. In the third, the remaining mediator listens twice and must hear one
// dispatch 2 times.
INSTANTIATE_TEST_SUITE_P(
    Cases, MediatorRemoval,
    ::testing::Values(
        RemovalCase{"SharedKeyStaysWithTheOther", {kCoinChanged}, {kCoinChanged}, kCoinChanged, 1},
        RemovalCase{"KeyListenedTwiceGoesWhole",
                    {kCoinChanged, kCoinChanged},
                    {kTrophyChanged},
                    kCoinChanged,
                    0},
        RemovalCase{"OtherHasTwoRegistrationsOnTheKey",
                    {kCoinChanged, kTrophyChanged},
                    {kCoinChanged, kCoinChanged},
                    kCoinChanged,
                    2}),
    [](const auto& info) { return info.param.name; });

// The list keeps duplicates and the order of the calls: keys 1000, 1005, 1000 come back as three
// entries.
TEST_F(Mediators, AMediatorListeningTwiceRecordsTheKeyTwice) {
  auto twice = Register("WeaponPanelMediator", {kCoinChanged, kTrophyChanged, kCoinChanged});
  EXPECT_EQ(twice->ListNotificationInterests(),
            (std::vector<int>{kCoinChanged, kTrophyChanged, kCoinChanged}));
}

TEST_F(Mediators, APanelClosedInsideAViewEventStopsItsOwnHandlerOnly) {
  // The home panel's handler closes the lottery panel, which listens to the same event.
  ViewDispatcher::Instance().AddEventListener(kCoinChanged, Handler([this](const Payload&) {
                                                root->RemoveMediator("LotteryPanelMediator");
                                              }));
  auto closed = Register("LotteryPanelMediator", {kCoinChanged});
  auto after = Register("MenuPanelMediator", {kCoinChanged});
  ViewDispatcher::Instance().Dispatch(kCoinChanged);
  // Removal takes effect within the running dispatch, even for a handler that was due next, and
  // the one after it still gets its turn.
  EXPECT_EQ(closed->events, 0);
  EXPECT_EQ(after->events, 1);
}

// A root whose Init registers one command, to show Init runs once per run.
class CountedCmd : public CmdBase {
 public:
  // Static, because the command is created inside the manager and the tests hold no pointer to it.
  inline static int calls = 0;
  void Execute(const Payload&) { ++calls; }

 protected:
  // The base name is needed in front: this override without parameters hides the base's AddCmd
  // that takes a key and a handler.
  void AddCmd() override { CmdBase::AddCmd(3, Handler::Of(this, &CountedCmd::Execute)); }
};

class CountedCmdManager : public CmdManagerBase {
 public:
  // The returned pointer is dropped on purpose; the handler registered during creation keeps the
  // command alive.
  void Init() override { CmdBase::Create<CountedCmd>(); }
};

class CountingRoot : public HxApplicationBasse {
 public:
  inline static int inits = 0;
  void Init() override {
    ++inits;
    CmdManagerBase::Create<CountedCmdManager>();
  }
};

class Roots : public GameTest {
 protected:
  // The counters are static and outlast each test's scene, so they start from zero here.
  void SetUp() override {
    GameTest::SetUp();
    CountingRoot::inits = 0;
    CountedCmd::calls = 0;
  }
};

TEST_F(Roots, TheRootSurvivesSceneLoadsAndALaterCopyIsDestroyedBeforeInit) {
  Ref<SceneObject> firstObject = SceneObject::Create("Application");
  Ref<CountingRoot> first = firstObject->AddComponent<CountingRoot>();
  // The object is moved to the persistent scene as soon as the component is added, before any
  // frame has run.
  EXPECT_EQ(firstObject->sceneId(), engine::ObjectRegistry::kPersistentScene);
  EXPECT_EQ(HxApplicationBasse::Instance(), Ref<HxApplicationBasse>(first));

  // Plays the part of a scene load: everything that does not persist goes, and the root must
  // remain.
  engine::ObjectRegistry::DestroyNonPersistent();
  Ref<SceneObject> secondObject = SceneObject::Create("Application");
  secondObject->AddComponent<CountingRoot>();
  // The second object is destroyed and the first root's Init runs within this frame. If the copy
  // had reached Init too, inits would be 2.
  Step(1);

  EXPECT_TRUE(first);
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(CountingRoot::inits, 1);
  // A second registration of the command on key 3 would show up as two calls for this one
  // dispatch.
  CommandDispatcher::Instance().Dispatch(3);
  EXPECT_EQ(CountedCmd::calls, 1);
}

TEST_F(Roots, ACommandLivesAsLongAsItsHandlerIsRegistered) {
  // The shared pointer returned by Create dies at the end of this statement, so from here on only
  // the registered handler can own the command.
  std::weak_ptr<CountedCmd> command = CmdBase::Create<CountedCmd>();
  ASSERT_FALSE(command.expired());
  CommandDispatcher::Instance().Dispatch(3);
  EXPECT_EQ(CountedCmd::calls, 1);
  // Clearing the dispatcher releases the handler and with it the last owner, so the weak pointer
  // expires at once.
  CommandDispatcher::Instance().ClearAll();
  EXPECT_TRUE(command.expired());
}

constexpr int kOpenLotteryPanel = 5;

class TestRoutes : public ViewInteractionBase {
 public:
  // An ordinary member is enough, since the manager keeps the routes object where the test can
  // reach it.
  std::vector<std::string> opened;
  void OpenLottery(const Payload& p) { opened.push_back(engine::PayloadCast<std::string>(p)); }

 protected:
  void AddInteraction() override {
    // Qualified for the same reason as in the command above: the override hides the base's version
    // with two parameters.
    ViewInteractionBase::AddInteraction(kOpenLotteryPanel,
                                        Handler::Of(this, &TestRoutes::OpenLottery));
  }
};

class TestRouteManager : public ViewInteractionManagerBase {
 public:
  std::shared_ptr<TestRoutes> routes;
  void Init() override { routes = ViewInteractionBase::Create<TestRoutes>(); }
};

TEST_F(Roots, RoutesRegisterOnTheViewInteractionDispatcherWhenMade) {
  auto manager = ViewInteractionManagerBase::Create<TestRouteManager>();
  // No call to register is made in the test; creating the manager ran its Init, which created the
  // routes.
  ViewInteractionDispacher::Instance().Dispatch(kOpenLotteryPanel, std::string("open data"));
  EXPECT_EQ(manager->routes->opened, (std::vector<std::string>{"open data"}));
}

}  // namespace
