#include <gtest/gtest.h>

#include <cstring>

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

// Figures that play one clip in step share the rotation its angles make, but only figures whose
// joints hold the same angles: each ends with the very bits it would have on a clip of its own.
TEST_F(AnimationClipTest, FiguresInStepPoseAsIfEachPlayedItsOwnClip) {
  engine::AnimationClip shared;
  engine::AnimationClip::Binding swing;
  swing.path = "Arm";
  swing.property = engine::AnimationClip::Property::LocalEulerAngles;
  swing.curve = engine::AnimationCurve::Linear(0.0f, -50.0f, 1.0f, 130.0f);
  shared.curves.push_back(swing);
  struct Player {
    engine::Ref<engine::SceneObject> figure;
    engine::AnimationClip own;
    std::vector<engine::AnimationClip::Target> onShared;
    std::vector<engine::AnimationClip::Target> onOwn;
    engine::Ref<engine::SceneObject> twin;
  };
  auto figureWithArm = [](engine::Vector3 armAngles) {
    engine::Ref<engine::SceneObject> figure = engine::SceneObject::Create("Figure");
    engine::Ref<engine::SceneObject> arm = engine::SceneObject::Create("Arm");
    arm->transform().SetParent(engine::Ref<engine::Transform>(figure->transform()), false);
    arm->transform().SetLocalEulerAngles(armAngles);
    return figure;
  };
  std::vector<Player> players;
  // Alike figures follow one another, and then one whose arm differs.
  for (const engine::Vector3 rest :
       {engine::Vector3{0, 0, 0}, engine::Vector3{0, 0, 0}, engine::Vector3{0, 30, 0},
        engine::Vector3{0, 30, 0}, engine::Vector3{0, 30, 10}}) {
    Player p{figureWithArm(rest), shared, {}, {}, figureWithArm(rest)};
    p.onShared = shared.FindTargets(p.figure->transform());
    p.onOwn = p.own.FindTargets(p.twin->transform());
    players.push_back(std::move(p));
  }
  for (int frame = 0; frame <= 120; ++frame) {
    const float time = static_cast<float>(frame) * 0.0113f;
    for (Player& p : players) {
      ASSERT_TRUE(shared.SampleInto(p.figure->transform(), p.onShared, time));
      ASSERT_TRUE(p.own.SampleInto(p.twin->transform(), p.onOwn, time));
      const engine::Quaternion inStep = p.figure->transform().Find("Arm")->localRotation();
      const engine::Quaternion alone = p.twin->transform().Find("Arm")->localRotation();
      ASSERT_EQ(std::memcmp(&inStep, &alone, sizeof alone), 0) << "at " << time;
    }
  }
}

}  // namespace
