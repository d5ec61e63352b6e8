/*
 * Checks when scene objects and components come alive, hear their events and die, and what
 * references, type lookups and searches answer along the way. Tracked components append one entry
 * per event to a file-wide list, and tests compare that list whole, so the order of events is
 * checked as well as their presence. Destroy is deferred: a test asks for it, sees the object
 * still answering, then runs frames with Step and sees it gone. Because the list outlives a test,
 * the fixture empties it before each one, and several tests clear it again once their own setup
 * has added entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SequenceScheduler.h"
#include "support/EngineTest.h"

namespace {

using engine::ObjectRegistry;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;

std::vector<std::string> hooks;

// name() answers with the name of the object that holds the component, so entries from two objects
// can be told apart in the one list.
class Tracked : public engine::Component {
 public:
  void Awake() override { hooks.push_back(name() + " Awake"); }
  void OnEnable() override { hooks.push_back(name() + " OnEnable"); }
  void OnDisable() override { hooks.push_back(name() + " OnDisable"); }
  void OnDestroy() override { hooks.push_back(name() + " OnDestroy"); }
  void OnApplicationPause(bool paused) override {
    hooks.push_back(name() + (paused ? " Pause" : " Resume"));
  }
  void OnApplicationQuit() override { hooks.push_back(name() + " Quit"); }
};

class Marker : public engine::Component {};

class Lifetime : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    hooks.clear();
  }

  static Ref<SceneObject> Child(const char* name, const Ref<SceneObject>& parent) {
    auto child = SceneObject::Create(name);
    child->transform().SetParent(parent->transform());
    return child;
  }
};

TEST_F(Lifetime, SetActiveCascadesThroughTheTreeAndAwakesLate) {
  auto root = SceneObject::Create("root");
  auto child = Child("child", root);
  auto hidden = Child("hidden", child);
  // hidden is off by its own flag, so switching root back on must not wake it. child keeps its own
  // flag on and is held down only by root.
  hidden->SetActive(false);
  root->SetActive(false);
  // Components added to an inactive object get neither Awake nor OnEnable yet, which is why the
  // list is still empty after all three.
  root->AddComponent<Tracked>();
  child->AddComponent<Tracked>();
  hidden->AddComponent<Tracked>();
  EXPECT_TRUE(hooks.empty());

  root->SetActive(true);
  EXPECT_EQ(hooks, (std::vector<std::string>{"root Awake", "root OnEnable", "child Awake",
                                             "child OnEnable"}));
  EXPECT_TRUE(child->activeInHierarchy());
  EXPECT_FALSE(hidden->activeInHierarchy());

  hooks.clear();
  // Switching off also goes parent first. hidden stays silent because it was never enabled, and
  // child's own flag stays true: only its place in the hierarchy is inactive.
  root->SetActive(false);
  EXPECT_EQ(hooks, (std::vector<std::string>{"root OnDisable", "child OnDisable"}));
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(Lifetime, ReparentingUnderAnInactiveParentDisables) {
  auto off = SceneObject::Create("off");
  off->SetActive(false);
  auto mover = SceneObject::Create("mover");
  mover->AddComponent<Tracked>();
  hooks.clear();
  // mover's own flag is not touched. The inactive parent alone disables it, and leaving that
  // parent enables it again.
  mover->transform().SetParent(off->transform());
  EXPECT_EQ(hooks, (std::vector<std::string>{"mover OnDisable"}));
  mover->transform().SetParent(nullptr);
  EXPECT_EQ(hooks.back(), "mover OnEnable");
}

TEST_F(Lifetime, DestroyedObjectAnswersUntilTheEndOfTheFrame) {
  auto root = SceneObject::Create("root");
  auto child = Child("child", root);
  root->AddComponent<Tracked>();
  Ref<Tracked> childComponent = child->AddComponent<Tracked>();
  Ref<Transform> childTransform = child->transform();
  hooks.clear();

  bool answeredInFrame = false;
  // The hook runs inside the frame that Step drives, after Destroy was called but before the
  // object is removed, so it shows that a later phase of the same frame can still use the object.
  engine::FrameLoop::AddHook(engine::FramePhase::Render, [&] {
    answeredInFrame = childComponent && childComponent->name() == "child" && root->destroyPending();
  });
  // Only root is named here, yet the child, both components and the child's Transform go with it
  // at the end of the frame.
  engine::Destroy(root);
  EXPECT_TRUE(root);
  EXPECT_EQ(root->GetComponent<Tracked>()->name(), "root");
  EXPECT_TRUE(hooks.empty());

  Step(1);
  EXPECT_TRUE(answeredInFrame);
  EXPECT_FALSE(root);
  EXPECT_FALSE(child);
  EXPECT_FALSE(childComponent);
  EXPECT_FALSE(childTransform);
  // A reference whose target is gone tests false, gives null from get() and throws on access
  // through the arrow.
  EXPECT_EQ(childComponent.get(), nullptr);
  EXPECT_THROW(childComponent->name(), engine::MissingReferenceError);
  // Two passes over the tree: both objects are disabled, parent first, before either one gets
  // OnDestroy.
  EXPECT_EQ(hooks, (std::vector<std::string>{"root OnDisable", "child OnDisable", "root OnDestroy",
                                             "child OnDestroy"}));
  EXPECT_EQ(ObjectRegistry::objectCount(), 0u);
}

TEST_F(Lifetime, DelayedDestroyWaitsForScaledTime) {
  engine::Runtime::SetFrameTime(0.02f);
  auto object = SceneObject::Create("late");
  // With 0.02 s per frame, two steps reach 0.04, short of the 0.05 delay, and the third reaches
  // 0.06 and passes it.
  engine::Destroy(object, 0.05f);
  Step(2);
  EXPECT_TRUE(object);
  Step(1);
  EXPECT_FALSE(object);
}

TEST_F(Lifetime, DestroyingAComponentLeavesTheObject) {
  auto object = SceneObject::Create("holder");
  Ref<Tracked> tracked = object->AddComponent<Tracked>();
  engine::Destroy(tracked);
  // The component is still found until the frame ends, just as a destroyed object still answers.
  EXPECT_TRUE(object->GetComponent<Tracked>());
  Step(1);
  EXPECT_FALSE(tracked);
  EXPECT_FALSE(object->GetComponent<Tracked>());
  EXPECT_TRUE(object);
  EXPECT_EQ(hooks.back(), "holder OnDestroy");

  // A Transform cannot be removed on its own: the request is logged and the object keeps it.
  engine::DestroyImmediate(Ref<engine::Component>(object->transform()));
  EXPECT_TRUE(log().Contains("Cannot destroy the Transform"));
  EXPECT_TRUE(object->GetComponent<Transform>());
}

TEST_F(Lifetime, RefsConvertCastAndCompare) {
  auto object = SceneObject::Create("refs");
  Ref<Tracked> tracked = object->AddComponent<Tracked>();
  // Going up to a base is implicit. Going back down takes RefCast, which gives an empty reference
  // when the component is of another class.
  Ref<engine::Component> base = tracked;
  EXPECT_EQ(engine::RefCast<Tracked>(base), tracked);
  EXPECT_FALSE(engine::RefCast<Marker>(base));
  EXPECT_EQ(Ref<Tracked>(*tracked), tracked);
  EXPECT_FALSE(Ref<Tracked>());
  engine::DestroyImmediate(object);
  EXPECT_FALSE(base);
  // A reference whose target was destroyed equals one that never had a target, so comparing cannot
  // tell the two apart.
  EXPECT_EQ(tracked, Ref<Tracked>());
}

class Weapon : public engine::Component {};
class Rifle : public Weapon {};
class Sniper final : public Rifle {};
// Each N makes a distinct class, related to the others only through Component, so one template
// supplies as many types as a test wants.
template <int N>
class Numbered : public engine::Component {};

template <int... N>
void ExpectEachNumberedFindsOnlyItself(std::integer_sequence<int, N...>) {
  auto object = SceneObject::Create("numbered");
  (object->AddComponent<Numbered<N>>(), ...);
  // Asked twice over: the second round answers from what the first learned, past any clash.
  for (int round = 0; round < 2; ++round) {
    // The fold counts the classes that are found exactly once. A single miss, or one lookup that
    // also returns a neighbour, makes the sum fall short.
    const int alone = ((object->GetComponents<Numbered<N>>().size() == 1u ? 1 : 0) + ...);
    EXPECT_EQ(alone, static_cast<int>(sizeof...(N)));
    // The extra one is the Transform, which is a Component too: 80 numbered classes give 81.
    EXPECT_EQ(object->GetComponents<engine::Component>().size(), sizeof...(N) + 1);
  }
}

// Lookups by type answer as the run-time cast does, for bases, leaves and many classes at once.
TEST_F(Lifetime, LookupsByTypeFindEveryComponentThatIsOne) {
  auto object = SceneObject::Create("armed");
  const Ref<Weapon> plain = object->AddComponent<Weapon>();
  const Ref<Sniper> sniper = object->AddComponent<Sniper>();
  const Ref<Rifle> rifle = object->AddComponent<Rifle>();
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(object->GetComponent<Weapon>(), plain);
    EXPECT_EQ(object->GetComponents<Weapon>().size(), 3u);
    // sniper is a Rifle as well and was added before rifle, so it is the first match. The answer
    // follows the order of adding, not the closest class.
    EXPECT_EQ(object->GetComponent<Rifle>(), Ref<Rifle>(sniper));
    EXPECT_EQ(object->GetComponents<Rifle>().size(), 2u);
    EXPECT_EQ(object->GetComponent<Sniper>(), sniper);
    EXPECT_EQ(object->GetComponents<Sniper>().size(), 1u);
    EXPECT_EQ(object->GetComponent<Transform>().get(), &object->transform());
    EXPECT_FALSE(object->GetComponent<Marker>());
  }
  ExpectEachNumberedFindsOnlyItself(std::make_integer_sequence<int, 80>());
}

TEST_F(Lifetime, FindsSeeActiveObjectsUnlessAskedOtherwise) {
  auto root = SceneObject::Create("root");
  auto arm = Child("arm", root);
  auto hand = Child("hand", arm);
  hand->AddComponent<Marker>();
  root->AddComponent<Marker>();
  // Switching arm off hides hand too, so until it is switched on again root's Marker is the only
  // one on an active object.
  arm->SetActive(false);

  EXPECT_EQ(SceneObject::Find("root"), root);
  EXPECT_FALSE(SceneObject::Find("hand"));
  EXPECT_FALSE(SceneObject::Find("root/arm/hand"));
  // Find on a Transform follows child names whatever their active state, unlike SceneObject::Find.
  // Its path starts below root, so root's own name is left out.
  EXPECT_EQ(root->transform().Find("arm/hand")->gameObject().name, "hand");
  EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
  EXPECT_FALSE(arm->GetComponentInChildren<Marker>());
  EXPECT_TRUE(arm->GetComponentInChildren<Marker>(true));
  // hand's own Marker is nearest but is skipped as inactive, so the search goes on up to root.
  // Once arm is active again it stops at hand.
  EXPECT_EQ(hand->GetComponentInParent<Marker>(), root->GetComponent<Marker>());
  EXPECT_EQ(engine::FindObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<Marker>(true).size(), 2u);

  arm->SetActive(true);
  EXPECT_EQ(SceneObject::Find("hand"), hand);
  EXPECT_EQ(SceneObject::Find("root/arm/hand"), hand);
  EXPECT_EQ(hand->GetComponentInParent<Marker>(), hand->GetComponent<Marker>());
}

TEST_F(Lifetime, DormantTreeWakesInTreeOrder) {
  auto root = SceneObject::CreateDormant("root");
  auto child = SceneObject::CreateDormant("child");
  child->transform().SetParent(root->transform());
  // child gets its component first, so the order expected below can only come from the tree, not
  // from the order of adding.
  child->AddComponent<Tracked>();
  root->AddComponent<Tracked>();
  EXPECT_TRUE(hooks.empty());
  EXPECT_FALSE(SceneObject::Find("root"));
  // One call on root wakes the dormant child as well.
  root->Wake();
  EXPECT_EQ(hooks, (std::vector<std::string>{"root Awake", "root OnEnable", "child Awake",
                                             "child OnEnable"}));
}

TEST_F(Lifetime, UnloadingKeepsOnlyThePersistentScene) {
  auto keeper = SceneObject::Create("keeper");
  auto kept = Child("kept", keeper);
  auto level = SceneObject::Create("level");
  kept->AddComponent<Tracked>();
  level->AddComponent<Tracked>();
  engine::DontDestroyOnLoad(keeper);
  // kept is not a root, so this call is refused with a log line. It is persistent all the same,
  // because keeper took it along in the call before.
  engine::DontDestroyOnLoad(kept);
  EXPECT_TRUE(log().Contains("DontDestroyOnLoad only works for root objects"));
  EXPECT_EQ(kept->sceneId(), ObjectRegistry::kPersistentScene);

  hooks.clear();
  // This takes effect at once: level is gone and has had its events without a Step.
  ObjectRegistry::DestroyNonPersistent();
  EXPECT_FALSE(level);
  EXPECT_TRUE(keeper);
  EXPECT_TRUE(kept);
  EXPECT_EQ(hooks, (std::vector<std::string>{"level OnDisable", "level OnDestroy"}));

  // A child parented under a persistent object joins it.
  ObjectRegistry::SetActiveSceneId(7);
  auto late = SceneObject::Create("late");
  EXPECT_EQ(late->sceneId(), 7);
  late->transform().SetParent(keeper->transform());
  EXPECT_EQ(late->sceneId(), ObjectRegistry::kPersistentScene);
}

TEST_F(Lifetime, ApplicationEventsReachActiveEnabledComponents) {
  auto on = SceneObject::Create("on");
  auto off = SceneObject::Create("off");
  auto disabled = SceneObject::Create("disabled");
  on->AddComponent<Tracked>();
  off->AddComponent<Tracked>();
  // There are two ways to be left out: off is an inactive object, while disabled is an active
  // object whose component is turned off.
  disabled->AddComponent<Tracked>()->SetEnabled(false);
  off->SetActive(false);
  hooks.clear();
  ObjectRegistry::BroadcastApplicationPause(true);
  ObjectRegistry::BroadcastApplicationQuit();
  EXPECT_EQ(hooks, (std::vector<std::string>{"on Pause", "on Quit"}));
}

}  // namespace
