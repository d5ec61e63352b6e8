#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace {

// Takes another part of the figure away the moment its own object is hidden.
class DestroyOnHide : public engine::Component {
 public:
  static void Describe(engine::Fields&) {}
  engine::Ref<engine::SceneObject> victim;

 protected:
  void OnDisable() override { engine::DestroyImmediate(victim); }
};

}  // namespace

ENGINE_COMPONENT(DestroyOnHide)

namespace {

// A figure with a switch and an arm; the clip hides the switch, then turns the arm.
class AnimationClipTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    figure_ = engine::SceneObject::Create("Figure");
    for (const char* name : {"Switch", "Arm"}) {
      engine::Ref<engine::SceneObject> part = engine::SceneObject::Create(name);
      part->transform().SetParent(engine::Ref<engine::Transform>(figure_->transform()), false);
    }
    clip_.curves.push_back(Binding("Switch", engine::AnimationClip::Property::Active, 0.0f));
    clip_.curves.push_back(
        Binding("Arm", engine::AnimationClip::Property::LocalEulerAngles, 30.0f));
  }

  static engine::AnimationClip::Binding Binding(const char* path,
                                                engine::AnimationClip::Property property,
                                                float value) {
    engine::AnimationClip::Binding binding;
    binding.path = path;
    binding.property = property;
    binding.curve.AddKey(0.0f, value);
    return binding;
  }

  engine::Transform& Part(const char* path) { return *figure_->transform().Find(path); }

  engine::Ref<engine::SceneObject> figure_;
  engine::AnimationClip clip_;
};

// Targets found once are written while the tree holds; when hiding the switch changes the tree
// (here: frees the arm) the pass stops instead of writing into the freed joint.
TEST_F(AnimationClipTest, SamplingIntoFoundTargetsStopsWhenACallbackChangesTheTree) {
  std::vector<engine::AnimationClip::Target> targets = clip_.FindTargets(figure_->transform());
  ASSERT_TRUE(clip_.SampleInto(figure_->transform(), targets, 0.0f));
  EXPECT_FALSE(Part("Switch").gameObject().activeSelf());
  EXPECT_NEAR(Part("Arm").localEulerAngles().x, 30.0f, 1e-3f);

  Part("Switch").gameObject().SetActive(true);
  engine::Ref<engine::SceneObject> arm(&Part("Arm").gameObject());
  Part("Switch").gameObject().AddComponent<DestroyOnHide>()->victim = arm;
  targets = clip_.FindTargets(figure_->transform());
  EXPECT_FALSE(clip_.SampleInto(figure_->transform(), targets, 0.0f));
  EXPECT_FALSE(arm);
}

}  // namespace
