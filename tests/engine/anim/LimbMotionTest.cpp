#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/anim/LimbMotion.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Transform.h"

namespace {

class LimbMotionTest : public AnimatorTest {
 protected:
  void SetUp() override {
    AnimatorTest::SetUp();
    leg_ = engine::SceneObject::Create("Leg");
    leg_->transform().SetParent(engine::Ref<engine::Transform>(soldier_->transform()), false);
    motion_ = soldier_->AddComponent<engine::LimbMotion>();
    motion_->clips = {"Jump=Test/LimbJump"};
    motion_->crossFade = 0.2f;
  }

  float LegAngle() const {
    float x = leg_->transform().localEulerAngles().x;
    return x > 180.0f ? x - 360.0f : x;
  }

  engine::Ref<engine::SceneObject> leg_;
  engine::Ref<engine::LimbMotion> motion_;
};

// A state without a clip leaves the limb alone; a state with one fades into its pose over the
// cross-fade, then holds it; with the animator off (a ragdoll) the limb stays where it was.
TEST_F(LimbMotionTest, StatesDriveTheirClipsWithACrossFade) {
  Step(3);
  EXPECT_NEAR(LegAngle(), 0.0f, 1e-3f);
  animator().SetTrigger("Jump");
  Step(1);
  ASSERT_TRUE(Base().IsName("Jump"));
  Step(2);
  EXPECT_GT(LegAngle(), 1.0f);
  EXPECT_LT(LegAngle(), 39.0f) << "still fading in";
  Step(12);
  EXPECT_NEAR(LegAngle(), 40.0f, 0.5f);

  animator().SetEnabled(false);
  leg_->transform().SetLocalEulerAngles({10, 0, 0});
  Step(3);
  EXPECT_NEAR(LegAngle(), 10.0f, 1e-3f);
}

// The joints are looked up once and kept; a limb that is replaced in the tree is the one posed.
TEST_F(LimbMotionTest, AReplacedLimbIsPosedInsteadOfTheOldOne) {
  animator().SetTrigger("Jump");
  Step(15);
  ASSERT_NEAR(LegAngle(), 40.0f, 0.5f);
  engine::DestroyImmediate(leg_);
  leg_ = engine::SceneObject::Create("Leg");
  leg_->transform().SetParent(engine::Ref<engine::Transform>(soldier_->transform()), false);
  Step(1);
  EXPECT_NEAR(LegAngle(), 40.0f, 0.5f);
}

// The clip writes one angle of the joint; a turn given to the joint from outside between frames
// is kept in the others, since the write starts from where the joint is, not where it left it.
TEST_F(LimbMotionTest, AnOutsideTurnOfAJointSurvivesTheNextWrite) {
  animator().SetTrigger("Jump");
  Step(15);
  ASSERT_NEAR(LegAngle(), 40.0f, 0.5f);
  leg_->transform().SetLocalEulerAngles({0, 30, 0});
  Step(1);
  EXPECT_NEAR(LegAngle(), 40.0f, 0.5f);
  EXPECT_NEAR(leg_->transform().localEulerAngles().y, 30.0f, 1e-2f);
  Step(5);
  EXPECT_NEAR(leg_->transform().localEulerAngles().y, 30.0f, 1e-2f);
}

}  // namespace
