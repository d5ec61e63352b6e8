/*
 * Covers the scene singletons, components of which one instance may live at a time. Asking for an
 * instance finds the one in the scene or makes a persistent object for it, and a later copy is
 * removed. Two of the bases destroy the copy's whole object, while the object singleton removes
 * just the component. Tests with inactive objects imitate a scene load, where a copy arrives fully
 * built and must go before its neighbours wake.
 */
#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/ObjectRegistry.h"
#include "framework/SceneObjectSingleton.h"
#include "framework/SceneSingleton.h"
#include "sdk/framework/SceneSingleton.h"
#include "support/GameTest.h"

namespace {

namespace menu {
// Sits in a nested namespace so that the naming test can show the made object is called
// "MenuRoot", with no qualifier.
struct MenuRoot : HxFramework::SceneSingleton<MenuRoot> {
  int created = 0;
  void Awake() override {
    // Must come first, because the base's Awake settles which component is the instance; the check
    // below depends on that.
    SceneSingleton::Awake();
    if (Instance().get() == this) ++created;
  }
};
}  // namespace menu

struct LoadingPanel : HxSDKFramework::SceneSingleton<LoadingPanel> {};

struct LevelManager : HxFramework::SceneObjectSingleton<LevelManager> {
  // Counts over all instances, so an OnInit on a rejected copy would be noticed even after the
  // copy is gone.
  inline static int inits = 0;
  void OnInit() override { ++inits; }
};

// Counts the hooks that reached it.
struct HookCounter : engine::Component {
  // Static, because the tests read it after the components that count have been destroyed.
  inline static int hooks = 0;
  void Awake() override { ++hooks; }
  void OnEnable() override { ++hooks; }
  void Start() override { ++hooks; }
  void Update() override { ++hooks; }
};

using engine::ObjectRegistry;
using engine::Ref;
using engine::SceneObject;

class SceneSingletons : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LevelManager::inits = 0;
  }
};

TEST_F(SceneSingletons, InstanceWithoutAComponentMakesAPersistentObjectNamedAfterTheClass) {
  Ref<menu::MenuRoot> root = menu::MenuRoot::Instance();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->gameObject().name, "MenuRoot");
  EXPECT_EQ(root->gameObject().sceneId(), ObjectRegistry::kPersistentScene);
  // The second ask returns the object made by the first, so created stays at 1.
  EXPECT_EQ(menu::MenuRoot::Instance(), root);
  EXPECT_EQ(root->created, 1);
}

TEST_F(SceneSingletons, InstanceFindsTheComponentAlreadyInTheScene) {
  Ref<SceneObject> placed = SceneObject::Create("UIRoot");
  Ref<menu::MenuRoot> root = placed->AddComponent<menu::MenuRoot>();
  EXPECT_EQ(menu::MenuRoot::Instance(), root);
  // A count of one shows that the existing component was used and no extra object was made for it.
  EXPECT_EQ(ObjectRegistry::objectCount(), 1u);
}

struct CopyCase {
  std::string name;
  bool sdkBase;
};

class LaterCopies : public SceneSingletons, public ::testing::WithParamInterface<CopyCase> {
 protected:
  template <class T>
  void ExpectLaterCopyRemovesItsObject() {
    Ref<SceneObject> first = SceneObject::Create("First");
    Ref<T> kept = first->AddComponent<T>();
    Ref<SceneObject> second = SceneObject::Create("Second");
    second->AddComponent<T>();
    // The copy is marked for destruction during AddComponent but exists until the frame ends, so
    // the reference is tested for empty only after Step.
    EXPECT_TRUE(second->destroyPending());
    Step(1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(first);
    EXPECT_EQ(T::Instance(), kept);
  }
};

TEST_P(LaterCopies, ALaterCopyDestroysItsWholeObjectAndTheFirstStays) {
  // The parameter is a runtime value while the helper needs a type, so the choice of base is made
  // here.
  if (GetParam().sdkBase) {
    ExpectLaterCopyRemovesItsObject<LoadingPanel>();
  } else {
    ExpectLaterCopyRemovesItsObject<menu::MenuRoot>();
  }
}

INSTANTIATE_TEST_SUITE_P(Bases, LaterCopies,
                         ::testing::Values(CopyCase{"Framework", false}, CopyCase{"Sdk", true}),
                         [](const auto& info) { return info.param.name; });

// As a scene load brings it: the copy's object wakes with a child beside the singleton.
TEST_F(SceneSingletons, ALaterCopyIsRemovedBeforeAnyComponentOfItsObjectRuns) {
  // Makes the real instance first, which turns the component added below into the later copy.
  menu::MenuRoot::Instance();
  Ref<SceneObject> copy = SceneObject::Create("UIRoot");
  // While inactive, the object can be put together without waking its parts. Otherwise HookCounter
  // would wake on being added.
  copy->SetActive(false);
  Ref<SceneObject> child = SceneObject::Create("Child");
  child->transform().SetParent(Ref<engine::Transform>(copy->transform()), false);
  child->AddComponent<HookCounter>();
  copy->AddComponent<menu::MenuRoot>();
  copy->AddComponent<HookCounter>();
  // Reset after the building steps, so the count covers only what activation and the frames cause.
  HookCounter::hooks = 0;
  copy->SetActive(true);
  // Gives Start and Update a chance to run as well, not just the hooks called on activation.
  Step(2);
  EXPECT_EQ(HookCounter::hooks, 0);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(child);
  // The child went with its parent, leaving only the object that holds the real instance.
  EXPECT_EQ(ObjectRegistry::objectCount(), 1u);
}

// A component listed before the singleton on the copy's object must not wake either.
TEST_F(SceneSingletons, ALaterCopyIsRemovedBeforeAComponentAheadOfItRuns) {
  menu::MenuRoot::Instance();
  Ref<SceneObject> copy = SceneObject::Create("UIRoot");
  copy->SetActive(false);
  // Added before the singleton on purpose: waking components one by one in list order would reach
  // this one before the copy is detected.
  copy->AddComponent<HookCounter>();
  copy->AddComponent<menu::MenuRoot>();
  HookCounter::hooks = 0;
  copy->SetActive(true);
  Step(2);
  EXPECT_EQ(HookCounter::hooks, 0);
  EXPECT_FALSE(copy);
}

TEST_F(SceneSingletons, ADestroyedInstanceIsReplacedOnTheNextAsk) {
  Ref<menu::MenuRoot> first = menu::MenuRoot::Instance();
  // The immediate form removes the object without waiting for a frame, so the next ask already
  // finds no instance.
  engine::DestroyImmediate(Ref<SceneObject>(first->gameObject()));
  Ref<menu::MenuRoot> second = menu::MenuRoot::Instance();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
  EXPECT_EQ(second->gameObject().name, "MenuRoot");
}

TEST_F(SceneSingletons, SceneObjectSingletonCopyRemovesOnlyItselfAndInitsOnce) {
  Ref<SceneObject> first = SceneObject::Create("Level");
  Ref<LevelManager> kept = first->AddComponent<LevelManager>();
  Ref<SceneObject> second = SceneObject::Create("Level2");
  Ref<LevelManager> copy = second->AddComponent<LevelManager>();
  Step(1);
  // Only the extra component goes. Its object stays, as it may carry other things.
  EXPECT_FALSE(copy);
  EXPECT_TRUE(second);
  // In this base Instance is a static member, not a function, so reading it makes nothing.
  EXPECT_EQ(LevelManager::Instance, kept);
  EXPECT_EQ(LevelManager::inits, 1);
}

}  // namespace
