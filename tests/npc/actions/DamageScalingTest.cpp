/*
 * Checks how shot and knife damage follow from the base damage, the game mode, the player's camp
 * and the configured deviation, and where an evading NPC may go. The damage tests set mode,
 * deviation and player first and enter the action last, because entering is what works out
 * m_Damage. The scaled value then goes by the rules of ToDamage, which cuts off the fraction and
 * yields at least 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ActionFixture.h"
#include "npc/AIConfig.h"
#include "npc/actions/ActionSteps.h"
#include "npc/actions/KnifeAtkAction.h"
#include "npc/actions/ShootAction.h"
#include "player/body/FPSPlayer.h"

using engine::Vector3;

namespace {

struct ScaleCase {
  GameMode mode;
  bool ownCamp;
  int damage;
  float deviation;
  int expected;
  float shootSphere;
};

class DamageScaling : public ActionFixture, public testing::WithParamInterface<ScaleCase> {};

TEST_P(DamageScaling, ShotDamageAndScatterFollowTheMode) {
  const ScaleCase& c = GetParam();
  SetMode(c.mode);
  AIConfig::SetShootDeviation(c.deviation);
  MakePlayer({30.0f, 0.0f, 30.0f}, c.ownCamp ? NpcCamp::Terrorist : NpcCamp::Police);
  engine::Ref<Npc> npc = Spawn("Npc/Terrorist/0", {}, NpcCamp::Terrorist);
  // Replaces the damage that the spawn stored, so the case's number is what gets scaled.
  SetBlackboard(*npc, GameDataType::Damage, c.damage);
  // Both actions start from the same blackboard value, so the second must not build on the first
  // one's result.
  for (ActionEnum label : {ActionEnum::Shoot, ActionEnum::SquatShoot}) {
    Enter(*npc, label);
    const auto& shoot = ActionOf<ShootAction>(*npc, label);
    EXPECT_EQ(shoot.m_Damage, c.expected);
    EXPECT_FLOAT_EQ(shoot.ShootSphere, c.shootSphere);
  }
}

constexpr float kInf = std::numeric_limits<float>::infinity();

// Traced through the rules: Team 15 / 0.2 = 75 is capped to 50, but 30 / 0.2 = 150 stays, since 30
// is not below 30. Personal 3 / 0.05 = 60, halved to 30, is capped to 15, while 3 / 0.4 = 7.5,
// halved to 3.75, is cut to 3. BattleGrounds 1 / 0.8, halved, is 0.625 and is lifted to 1.
INSTANTIATE_TEST_SUITE_P(
    Modes, DamageScaling,
    testing::Values(
        // Camp modes: d / deviation, capped at 50 while d is below 30.
        ScaleCase{GameMode::Team, false, 15, 0.2f, 50, 0.2f},
        ScaleCase{GameMode::Team, false, 3, 0.05f, 50, 0.05f},
        ScaleCase{GameMode::Team, false, 30, 0.2f, 150, 0.2f},
        ScaleCase{GameMode::Knife, false, 3, 0.25f, 12, 0.25f},
        ScaleCase{GameMode::Sniper, false, 15, 0.8f, 18, 0.8f},
        ScaleCase{GameMode::Annihilate, false, 29, 0.5f, 50, 0.5f},
        // The player's own side shoots with 0.6, whatever the mode's divisor.
        ScaleCase{GameMode::Team, true, 15, 0.05f, 24, 0.6f},
        ScaleCase{GameMode::Team, true, 3, 0.05f, 5, 0.6f},
        // Free-for-all: half of d / deviation, at most 5 below d 3, else at most 15.
        ScaleCase{GameMode::Personal, false, 3, 0.05f, 15, 0.05f},
        ScaleCase{GameMode::Personal, false, 1, 0.05f, 5, 0.05f},
        ScaleCase{GameMode::Personal, true, 3, 0.4f, 3, 0.4f},
        ScaleCase{GameMode::BattleGrounds, false, 1, 0.8f, 1, 0.8f},
        ScaleCase{GameMode::BattleGrounds, false, 3, 0.8f, 1, 0.8f},
        // No scaling, no scatter.
        ScaleCase{GameMode::Zombie, false, 15, 0.2f, 15, 1.0f},
        ScaleCase{GameMode::MountainSnipe, false, 1, 0.2f, 1, 1.0f},
        ScaleCase{GameMode::PVE, true, 3, 0.2f, 3, 1.0f},
        // A divisor of 0 (or a division that overflows) still hits for 1.
        ScaleCase{GameMode::Team, false, 15, 0.0f, 1, 0.0f},
        ScaleCase{GameMode::Personal, false, 15, 0.0f, 1, 0.0f},
        ScaleCase{GameMode::Team, false, 0, 0.5f, 1, 0.5f},
        ScaleCase{GameMode::Team, false, 40, -0.5f, 1, -0.5f}));

TEST_F(ActionFixture, WithoutDamageKeyTheScaledDamageIsScaledAgain) {
  AIConfig::SetShootDeviation(0.5f);
  MakePlayer({30.0f, 0.0f, 30.0f}, NpcCamp::Police);
  engine::Ref<Npc> npc = Spawn("Npc/Terrorist/0", {}, NpcCamp::Terrorist);
  // Erased after the spawn, which writes the key. Without it, entering starts from the action's
  // own last value: 30 / 0.5 = 60, then 60 / 0.5 = 120. The cap of 50 does not apply, as these
  // values are not below 30.
  npc->GameData()->erase(std::string(GameDataKey(GameDataType::Damage)));
  Enter(*npc, ActionEnum::Shoot);
  EXPECT_EQ(ActionOf<ShootAction>(*npc, ActionEnum::Shoot).m_Damage, 60);  // 30 when made
  Enter(*npc, ActionEnum::Shoot);
  EXPECT_EQ(ActionOf<ShootAction>(*npc, ActionEnum::Shoot).m_Damage, 120);
}

TEST(ActionStepsToDamage, TruncatesTowardZeroAndFloorsAtOne) {
  // 24 and not 25, because 0.6f is slightly more than 0.6 and the quotient falls just short of 25
  // before the fraction is cut off.
  EXPECT_EQ(ActionSteps::ToDamage(15.0f / 0.6f), 24);
  EXPECT_EQ(ActionSteps::ToDamage(49.99f), 49);
  EXPECT_EQ(ActionSteps::ToDamage(0.99f), 1);
  EXPECT_EQ(ActionSteps::ToDamage(-7.5f), 1);
  EXPECT_EQ(ActionSteps::ToDamage(kInf), 1);
  EXPECT_EQ(ActionSteps::ToDamage(std::nanf("")), 1);
  // A finite value too large for an int gives the largest int, while infinity and NaN give 1.
  // Converting such values directly would be undefined, so the limits have to be checked before
  // the cast.
  EXPECT_EQ(ActionSteps::ToDamage(1e20f), std::numeric_limits<int>::max());
}

struct KnifeCase {
  GameMode mode;
  bool ownCamp;
  float deviation;
  int expected;
};

class KnifeDamage : public ActionFixture, public testing::WithParamInterface<KnifeCase> {};

TEST_P(KnifeDamage, StrikeDamageFollowsTheModeWithoutCaps) {
  const KnifeCase& c = GetParam();
  SetMode(c.mode);
  AIConfig::SetShootDeviation(c.deviation);
  MakePlayer({30.0f, 0.0f, 30.0f}, c.ownCamp ? NpcCamp::Terrorist : NpcCamp::Police);
  engine::Ref<Npc> npc = Spawn("Npc/Terrorist/0", {}, NpcCamp::Terrorist, NpcWeapon::Dagger);
  // The strike gets its target before the action is entered.
  npc->AppointAtkTarget(Dummy({1.0f, 0.0f, 0.0f}));
  Enter(*npc, ActionEnum::KnifeAtk);
  EXPECT_EQ(ActionOf<KnifeAtkAction>(*npc, ActionEnum::KnifeAtk).m_Damage, c.expected);
}

// The strike starts from 50: 50 / 0.25 = 200 against an enemy player's side, 50 / 0.6 = 83.3 cut
// to 83 on the player's own side. Personal and Zombie keep the plain 50 even with a divisor of
// 0.1, and a divisor of 0 gives 1.
INSTANTIATE_TEST_SUITE_P(Modes, KnifeDamage,
                         testing::Values(KnifeCase{GameMode::Team, false, 0.25f, 200},
                                         KnifeCase{GameMode::Team, true, 0.25f, 83},
                                         KnifeCase{GameMode::Knife, false, 0.1f, 500},
                                         KnifeCase{GameMode::Personal, false, 0.1f, 50},
                                         KnifeCase{GameMode::Zombie, false, 0.1f, 50},
                                         KnifeCase{GameMode::Team, false, 0.0f, 1}));

TEST_F(ActionFixture, EvasiveSpotLiesOnTheTargetsFrontAtEight) {
  const Vector3 self{0.0f, 0.0f, 0.0f};
  engine::Ref<engine::Transform> near = Dummy({0.0f, 0.0f, 2.0f});
  // Turned by 180 degrees, the target looks along -z, towards the NPC at the origin.
  near->SetRotation(engine::Quaternion::Euler({0.0f, 180.0f, 0.0f}));
  engine::Ref<engine::Transform> far = Dummy({0.0f, 0.0f, 20.0f});
  // The candidate is drawn at random, so the bounds have to hold for each of many draws.
  for (int draw = 0; draw < 50; ++draw) {
    const Vector3 pushed = ActionSteps::EvasiveCandidate(self, near.get()) - near->position();
    // The target is 2 away and a draw reaches 3 at most, so the spot is always nearer than 8 and
    // has to be pushed out to exactly 8, on the side the target faces.
    EXPECT_NEAR(pushed.magnitude(), 8.0f, 1e-4f);
    EXPECT_GE(Vector3::Dot(pushed, near->forward()), 0.0f);
    // 8 or more away the draw is used as it is, even behind the target.
    EXPECT_LE(Vector3::Distance(ActionSteps::EvasiveCandidate(self, far.get()), self),
              3.0f + 1e-4f);
    // Without a target there is nothing to keep away from, so the draw within 3 of the NPC stands.
    EXPECT_LE(Vector3::Distance(ActionSteps::EvasiveCandidate(self, nullptr), self), 3.0f + 1e-4f);
  }
}

}  // namespace
