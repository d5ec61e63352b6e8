/*
 * Checks that the aim solver turns a muzzle so that a chosen axis points at a target. The first
 * test calls Solve directly to measure the effect of the weight, while others step whole frames,
 * as in play. A settled aim may skip its work, so one test changes each input in turn and expects
 * the aim to follow within a frame. The last test covers inputs that give no direction to aim in.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/AimIK.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

using engine::Vector3;

// The solver sits on a separate object and reaches muzzle and target only through its references.
// At the start the target is straight ahead of the muzzle along z, so there is nothing to turn
// yet.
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

  // The angle in degrees between the given local axis, turned into world space, and the line from
  // muzzle to target. Zero means a perfect aim.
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
  // The weight is the share of the angle that one solve removes: 0.5 leaves 45 of the 90 degrees.
  // A weight of 2 must act like 1, since turning by twice the angle would overshoot to 90 on the
  // other side.
  const Case cases[] = {{Vector3::forward(), 1.0f, 0.0f},
                        {Vector3::forward(), 0.5f, 45.0f},
                        {Vector3::forward(), 0.0f, 90.0f},
                        {Vector3::up(), 1.0f, 0.0f},
                        {Vector3::forward(), 2.0f, 0.0f}};
  for (const Case& c : cases) {
    // A solve starts from the current rotation, so each case needs the muzzle back at its unturned
    // state.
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
  // With the solver off, the muzzle still points along (-6, 5, 0) while the target now lies along
  // z, which leaves about 90 degrees between them.
  EXPECT_GT(AngleToTarget(Vector3::forward()), 45.0f);
}

// Once the muzzle points at the target a frame's solve turns nothing and the next ones are
// skipped; each of these changes must still bring a fresh solve.
TEST_F(AimIKTest, ASettledAimStillFollowsWhateverMovesIt) {
  auto body = engine::SceneObject::Create("Body");
  auto spare = engine::SceneObject::Create("Spare");
  spare->transform().SetPosition({0, 2, 0});
  // With a parent, the muzzle can change its world pose while its local values stay the same,
  // which the two body cases rely on.
  muzzle_->transform().SetParent(engine::Ref<engine::Transform>(body->transform()));
  struct Case {
    const char* change;
    std::function<void()> apply;
  };
  const Case cases[] = {
      {"target moves",
       [&] {
         target_->transform().SetPosition({-5, 6, 0});
       }},
      {"body turns",
       [&] {
         body->transform().SetEulerAngles({0, 90, 0});
       }},
      {"body moves",
       [&] {
         body->transform().SetPosition({4, 0, 0});
       }},
      {"muzzle turns",
       [&] {
         muzzle_->transform().SetLocalEulerAngles({30, 0, 0});
       }},
      {"axis changes", [&] { aim_->axis = Vector3::up(); }},
      {"aim changes", [&] { aim_->aimTransform = spare->transform(); }},
  };
  for (const Case& c : cases) {
    // The body is reset before the muzzle, because the muzzle is its child and moves along with
    // it. In the other order the muzzle's world pose would be disturbed again.
    body->transform().SetPosition(Vector3::zero());
    body->transform().SetRotation(engine::Quaternion::identity());
    muzzle_->transform().SetPosition({1, 1, 0});
    muzzle_->transform().SetRotation(engine::Quaternion::identity());
    target_->transform().SetPosition({1, 1, 10});
    aim_->aimTransform = muzzle_->transform();
    aim_->axis = Vector3::forward();
    // The first frame may still turn the muzzle and the second finds it settled, so the change
    // below meets a solver with nothing left to do.
    Step(2);
    ASSERT_NEAR(AngleToTarget(aim_->axis), 0.0f, 0.05f) << c.change;
    c.apply();
    Step(1);
    // Read through the solver and not from muzzle_, because the last case hands the aim to another
    // transform.
    const engine::Transform& aim = *aim_->aimTransform;
    const Vector3 pointing = aim.rotation() * aim_->axis;
    EXPECT_NEAR(Vector3::Angle(pointing, target_->transform().position() - aim.position()), 0.0f,
                0.05f)
        << c.change;
  }
}

TEST_F(AimIKTest, MissingTransformsOrATargetOnTheMuzzleChangeNothing) {
  const engine::Quaternion start = engine::Quaternion::Euler(10, 20, 30);
  muzzle_->transform().SetRotation(start);
  // With both at the same point the direction has no length, so no turn can be derived from it.
  // The second solve runs without a target, and after both the rotation must be exactly the one
  // set at the start.
  target_->transform().SetPosition(muzzle_->transform().position());
  aim_->Solve();
  aim_->target = {};
  aim_->Solve();
  EXPECT_EQ(muzzle_->transform().rotation(), start);
}
