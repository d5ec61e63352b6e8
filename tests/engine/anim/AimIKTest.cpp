#include <gtest/gtest.h>

#include "engine/anim/AimIK.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

using engine::Vector3;

class AimIKTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto npc = engine::SceneObject::Create("Npc");
    muzzle_ = engine::SceneObject::Create("Muzzle");
    target_ = engine::SceneObject::Create("Target");
    aim_ = npc->AddComponent<engine::AimIK>();
    aim_->aimTransform = muzzle_->transform();
    aim_->target = target_->transform();
    muzzle_->transform().SetPosition({1, 1, 0});
    target_->transform().SetPosition({1, 1, 10});
  }

  float AngleToTarget(Vector3 axis) {
    const Vector3 pointing = muzzle_->transform().rotation() * axis;
    return Vector3::Angle(pointing,
                          target_->transform().position() - muzzle_->transform().position());
  }

  engine::Ref<engine::SceneObject> muzzle_;
  engine::Ref<engine::SceneObject> target_;
  engine::Ref<engine::AimIK> aim_;
};

TEST_F(AimIKTest, TurnsTheAimingAxisTowardTheTargetByThePositionWeight) {
  struct Case {
    Vector3 axis;
    float weight;
    float angleLeft;  // of the 90 degrees to the target at (11, 1, 0)
  };
  const Case cases[] = {{Vector3::forward(), 1.0f, 0.0f},
                        {Vector3::forward(), 0.5f, 45.0f},
                        {Vector3::forward(), 0.0f, 90.0f},
                        {Vector3::up(), 1.0f, 0.0f},
                        {Vector3::forward(), 2.0f, 0.0f}};
  for (const Case& c : cases) {
    muzzle_->transform().SetRotation(engine::Quaternion::identity());
    target_->transform().SetPosition(muzzle_->transform().position() + 10.0f * Vector3::right());
    const float before = AngleToTarget(c.axis);
    aim_->axis = c.axis;
    aim_->positionWeight = c.weight;
    aim_->Solve();
    EXPECT_NEAR(before, 90.0f, 0.01f);
    EXPECT_NEAR(AngleToTarget(c.axis), c.angleLeft, 0.05f) << "weight " << c.weight;
  }
}

TEST_F(AimIKTest, FollowsAMovingTargetAfterAnimationEachFrame) {
  Step(1);
  EXPECT_NEAR(AngleToTarget(Vector3::forward()), 0.0f, 0.05f);
  target_->transform().SetPosition({-5, 6, 0});
  Step(1);
  EXPECT_NEAR(AngleToTarget(Vector3::forward()), 0.0f, 0.05f);
  aim_->SetEnabled(false);
  target_->transform().SetPosition({1, 1, 10});
  Step(1);
  EXPECT_GT(AngleToTarget(Vector3::forward()), 45.0f);
}

TEST_F(AimIKTest, MissingTransformsOrATargetOnTheMuzzleChangeNothing) {
  const engine::Quaternion start = engine::Quaternion::Euler(10, 20, 30);
  muzzle_->transform().SetRotation(start);
  target_->transform().SetPosition(muzzle_->transform().position());
  aim_->Solve();
  aim_->target = {};
  aim_->Solve();
  EXPECT_EQ(muzzle_->transform().rotation(), start);
}
