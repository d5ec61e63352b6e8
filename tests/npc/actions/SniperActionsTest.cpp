/*
 * Drives one sniper's aiming and shooting actions by hand against a target 20 units ahead. The
 * setup adds a main camera at the target's place and collects two view events, so that tests can
 * count the warnings raised and removed. A test enters an action, sets the animation state or puts
 * cover in the way, runs the action, and then looks at whether it ended, at the bullets and at the
 * blackboard.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ActionFixture.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/ViewDispatcher.h"
#include "npc/AIConfig.h"
#include "npc/Bullet.h"
#include "npc/actions/PveSniperShootAction.h"

using engine::Ref;
using engine::Vector3;

namespace {

class SniperActionsTest : public ActionFixture {
 protected:
  void SetUp() override {
    ActionFixture::SetUp();
    SetMode(GameMode::PVE);
    sniper = Spawn("Npc/Terrorist/0", {0.0f, 0.0f, 0.0f}, NpcCamp::Terrorist, NpcWeapon::AWM, true);
    target = Dummy({0.0f, 0.0f, 20.0f});
    sniper->AppointAtkTarget(target);
    camera = engine::SceneObject::Create("Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    // The camera shares the target's x and z and differs only in height, so one box at z 10 stands
    // before both.
    camera->transform().SetPosition({0.0f, 1.7f, 20.0f});
    auto& views = HxFramework::MVC::ViewDispatcher::Instance();
    views.AddEventListener(
        18, HxFramework::Handler([this](const engine::Payload& p) { added.push_back(p); }));
    views.AddEventListener(
        19, HxFramework::Handler([this](const engine::Payload& p) { removed.push_back(p); }));
  }
  // An action must have been entered first, since the current one is dereferenced without a check.
  bool Finished() const { return sniper->GetActionManager().CurAction()->IsFinished(); }

  Ref<Npc> sniper;
  Ref<engine::Transform> target;
  Ref<engine::SceneObject> camera;
  std::vector<engine::Payload> added;
  std::vector<engine::Payload> removed;
};

TEST_F(SniperActionsTest, FullAimWarnsAtEntryAndNotAtTheEnd) {
  Enter(*sniper, ActionEnum::PveSniperAni);
  ASSERT_EQ(added.size(), 1u);
  const auto tip = engine::PayloadCast<std::vector<engine::Payload>>(added[0]);
  ASSERT_EQ(tip.size(), 2u);
  EXPECT_EQ(engine::PayloadCast<Ref<engine::Transform>>(tip[0]),
            Ref<engine::Transform>(sniper->transform()));
  EXPECT_FLOAT_EQ(engine::PayloadCast<float>(tip[1]), 2.0f);
  // The warning carries the length of the aim, 2 seconds, and the run must take as long, give or
  // take 0.05. The limit of 3 leaves room for a late end to be measured.
  const float took = RunUntilFinished(*sniper, 3.0f);
  EXPECT_NEAR(took, 2.0f, 0.05f);
  EXPECT_TRUE(removed.empty());
}

TEST_F(SniperActionsTest, CoverBeforeTheCameraEndsTheAimAndRemovesTheWarningOnce) {
  Enter(*sniper, ActionEnum::PveSniperAni);
  // One step with a clear view comes first, to show that it is the cover that ends the aim.
  Execute(*sniper);
  EXPECT_FALSE(Finished());
  Cover({0.0f, 1.5f, 10.0f}, {4.0f, 3.0f, 0.5f});
  Execute(*sniper);
  EXPECT_TRUE(Finished());
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(engine::PayloadCast<Ref<engine::Transform>>(removed[0]),
            Ref<engine::Transform>(sniper->transform()));
}

TEST_F(SniperActionsTest, OneUnscatteredShotWithTheBlackboardDamage) {
  SetMode(GameMode::Team);  // no scaling applies to the sniper, whatever the mode
  // A scatter is configured so that a straight shot shows it is not applied to this action.
  AIConfig::SetShootDeviation(0.2f);
  SetBlackboard(*sniper, GameDataType::Damage, 15);
  // The time is well past zero but the state is not the shooting one, so no bullet may leave yet.
  Upper(*sniper, "Idle", 3.0f);
  Enter(*sniper, ActionEnum::PveSniperShoot);
  Execute(*sniper);
  EXPECT_EQ(BulletCount(), 0);
  EXPECT_FALSE(Finished());
  // No gate: the bullet leaves at the first step in the shooting state.
  Upper(*sniper, "ShootTree", 0.0f);
  Execute(*sniper);
  ASSERT_EQ(BulletCount(), 1);
  EXPECT_TRUE(Finished());
  const Bullet& bullet = LastBullet();
  EXPECT_EQ(bullet.m_Damage, 15);
  const Vector3 aim = target->position() + Vector3(0.0f, 1.3f, 0.0f);
  const Vector3 start = bullet.transform().position();
  // With a forward of length 1, the cross product's length is how far the line of flight passes
  // from the aim point, so the bound is a miss of 0.001 units at any range.
  EXPECT_LT(Vector3::Cross(aim - start, bullet.transform().forward()).magnitude(), 1e-3f);
}

TEST_F(SniperActionsTest, ShootTimeOutBeforeTheShootingStateEndsWithoutAShot) {
  Enter(*sniper, ActionEnum::PveSniperShoot);
  // Cutting the time to 0.001 lets a single step run past it while the shooting state has not
  // begun.
  ActionOf<PveSniperShootAction>(*sniper, ActionEnum::PveSniperShoot).m_Time = 0.001f;
  Execute(*sniper);
  EXPECT_TRUE(Finished());
  EXPECT_EQ(BulletCount(), 0);
}

TEST_F(SniperActionsTest, BlockedLineOfFireDropsTheTargetYetTheDueBulletLeaves) {
  Enter(*sniper, ActionEnum::PveSniperShoot);
  Cover({0.0f, 1.5f, 10.0f}, {4.0f, 3.0f, 0.5f});
  Upper(*sniper, "ShootTree", 0.0f);
  // One call does it all: the target is dropped, the bullet leaves and the action ends.
  Execute(*sniper);
  EXPECT_TRUE(Finished());
  EXPECT_FALSE(HasKey(*sniper, GameDataType::AtkTarget));
  EXPECT_EQ(BulletCount(), 1);
}

}  // namespace
