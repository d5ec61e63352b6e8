/*
 * Plays close-range attacks, knife strikes and zombie bites, by setting the attacker's upper-body
 * animation time and executing one frame per value, then reads the damage or infection on the
 * target. Each attack is judged at a point in the animation loop, against the distance and layer
 * of the appointed target. SetUp provides a knifer with a victim two units ahead; the bite tests
 * create their own zombie and retarget it. Since spawned figures are moved by hand, positions are
 * set before the attack is entered.
 */
#include <gtest/gtest.h>

#include "ActionFixture.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIConfig.h"
#include "npc/ZombieNpc.h"
#include "npc/actions/KnifeAtkAction.h"
#include "player/body/FPSPlayer.h"

using engine::Ref;
using engine::Vector3;

namespace {

class MeleeActionsTest : public ActionFixture {
 protected:
  void SetUp() override {
    ActionFixture::SetUp();
    AIConfig::SetShootDeviation(0.5f);  // knife strikes for 100 against the player's enemies
    knifer = Spawn("Npc/Terrorist/0", {0.0f, 0.0f, 0.0f}, NpcCamp::Terrorist, NpcWeapon::Dagger);
    victim = Spawn("Npc/Police/0", {0.0f, 0.0f, 2.0f}, NpcCamp::Police);
    // The target is appointed last because it refers to the victim's transform, which must exist
    // first.
    knifer->AppointAtkTarget(Ref<engine::Transform>(victim->transform()));
  }

  // Builds the zombie from its template instead of through Spawn, since it needs a ZombieNpc
  // component. Init receives pointers to the fixture's avoid points and enemies, so the zombie
  // works on the same lists as the fixture.
  Ref<ZombieNpc> Zombie(Vector3 at) {
    auto body = engine::ResourceFolder::Load<engine::ObjectTemplate>("Npc/Zombie/0");
    Ref<ZombieNpc> zombie =
        engine::Instantiate(body, at, engine::Quaternion::identity())->AddComponent<ZombieNpc>();
    zombie->Init("Zombie", &avoidPoints, &enemies, NpcCamp::Terrorist, 400, 1.0f, false, true,
                 0.0f);
    return zombie;
  }
  bool Finished(Npc& npc) const { return npc.GetActionManager().CurAction()->IsFinished(); }
  // Steps the strike through upper-body times; the victim's health after each.
  std::vector<int> Strike(Npc& attacker, std::initializer_list<float> times) {
    std::vector<int> health;
    for (float time : times) {
      Upper(attacker, "ShootTree", time);
      Execute(attacker);
      health.push_back(victim->Hp());
    }
    return health;
  }

  Ref<Npc> knifer;
  Ref<Npc> victim;
};

TEST_F(MeleeActionsTest, StrikeStartingAtZeroLandsAtHalfAndEndsWithTheLoop) {
  Enter(*knifer, ActionEnum::KnifeAtk);
  // The strike point is 0.5 here: at 0.45 the victim still has 150, at 0.5 it loses 100, and 0.9
  // takes nothing more because the strike of this entry is used up.
  EXPECT_EQ(Strike(*knifer, {0.0f, 0.45f, 0.5f, 0.9f}), (std::vector<int>{150, 150, 50, 50}));
  EXPECT_FALSE(Finished(*knifer));
  Strike(*knifer, {1.0f});
  EXPECT_TRUE(Finished(*knifer));
  // The strike point moved a loop on and carries over to the next entry.
  EXPECT_FLOAT_EQ(ActionOf<KnifeAtkAction>(*knifer, ActionEnum::KnifeAtk).atkCd, 1.5f);
}

TEST_F(MeleeActionsTest, EnteringPastTheLoopEndFinishesAtOnce) {
  Enter(*knifer, ActionEnum::KnifeAtk);
  EXPECT_EQ(Strike(*knifer, {1.2f}), (std::vector<int>{50}));  // 1.2 has passed 0.7
  EXPECT_TRUE(Finished(*knifer));
  Enter(*knifer, ActionEnum::KnifeAtk);  // the strike point is 1.7 now
  // No damage this time: 1.2 has not reached 1.7, so health stays at 50. The action still
  // finishes, because 1.2 is beyond the end of the loop, and that is tested apart from the strike.
  EXPECT_EQ(Strike(*knifer, {1.2f}), (std::vector<int>{50}));
  EXPECT_TRUE(Finished(*knifer));
}

struct ReachCase {
  float distance;
  bool struck;
};

class KnifeReach : public MeleeActionsTest, public testing::WithParamInterface<ReachCase> {};

TEST_P(KnifeReach, OutOfReachTheStrikeIsSpent) {
  const Vector3 self = knifer->transform().position();
  // Distance is measured from where the knifer really stands after spawning, not from the
  // requested origin, as a few hundredths decide these cases.
  victim->transform().SetPosition(self + Vector3(0.0f, 0.0f, GetParam().distance));
  Enter(*knifer, ActionEnum::KnifeAtk);
  const int hp = GetParam().struck ? 50 : 150;
  // The first time of 0 sets the strike point to 0.5, and the second reaches it. In reach that
  // leaves 150 - 100 = 50; out of reach the health stays at 150, yet the strike is consumed.
  EXPECT_EQ(Strike(*knifer, {0.0f, 0.5f}).back(), hp);
  // Walking in afterwards changes nothing: one strike per entry.
  victim->transform().SetPosition(self + Vector3(0.0f, 0.0f, 1.0f));
  EXPECT_EQ(Strike(*knifer, {0.6f, 0.8f}).back(), hp);
}

// The reach is three units inclusive: 3.0 is hit and 3.01 is missed.
INSTANTIATE_TEST_SUITE_P(Distances, KnifeReach,
                         testing::Values(ReachCase{2.99f, true}, ReachCase{3.0f, true},
                                         ReachCase{3.01f, false}));

TEST_F(MeleeActionsTest, PlayerOnItsRootLayerTakesTheStrike) {
  Ref<FPSPlayer> player = MakePlayer({0.0f, 0.0f, 30.0f}, NpcCamp::Police);
  player->gameObject().SetLayer(10);
  // The player is created well away and brought within reach only after its layer is set.
  player->transform().SetPosition(knifer->transform().position() + Vector3(0.0f, 0.0f, 2.0f));
  knifer->AppointAtkTarget(Ref<engine::Transform>(player->transform()));
  const float before = player->hitPoints();
  Enter(*knifer, ActionEnum::KnifeAtk);
  Strike(*knifer, {0.0f, 0.5f});
  EXPECT_LT(player->hitPoints(), before);  // how much is the helmet's business
}

TEST_F(MeleeActionsTest, TargetOnAnotherLayerTakesNothing) {
  // The dummy is nearer than the reach, so distance cannot be what spares it. The victim still
  // stands two units ahead and must keep its 150: the strike goes to the appointed target, not to
  // whoever is close.
  Ref<engine::Transform> post = Dummy(knifer->transform().position() + Vector3(0.0f, 0.0f, 1.0f));
  knifer->AppointAtkTarget(post);
  Enter(*knifer, ActionEnum::KnifeAtk);
  Strike(*knifer, {0.0f, 0.5f, 1.0f});
  EXPECT_TRUE(Finished(*knifer));
  EXPECT_EQ(victim->Hp(), 150);
}

TEST_F(MeleeActionsTest, BiteWithinTwoInfectsBeyondItEndsAtSevenTenths) {
  SetMode(GameMode::Zombie);
  // Both rounds spawn a new human and zombie, so an infection from the first cannot leak into the
  // second.
  for (const auto& [distance, infected] : {std::pair{2.0f, true}, {2.01f, false}}) {
    Ref<Npc> human = Spawn("Npc/Police/0", {10.0f, 0.0f, 10.0f}, NpcCamp::Police);
    Ref<ZombieNpc> zombie = Zombie({-10.0f, 0.0f, -10.0f});
    human->transform().SetPosition(zombie->transform().position() + Vector3(distance, 0.0f, 0.0f));
    zombie->AppointAtkTarget(Ref<engine::Transform>(human->transform()));
    Enter(*zombie, ActionEnum::ZombieAtk);
    // Just below the bite point of 0.7 nothing may happen yet, whatever the distance.
    Upper(*zombie, "ShootTree", 0.69f);
    Execute(*zombie);
    EXPECT_FALSE(Finished(*zombie));
    Upper(*zombie, "ShootTree", 0.7f);
    Execute(*zombie);
    EXPECT_EQ(human->GetActionManager().CurActionLabel() == ActionEnum::Infected, infected);
    // A landed bite ends the action in the step after it.
    EXPECT_EQ(Finished(*zombie), !infected);
    Upper(*zombie, "ShootTree", 0.75f);
    Execute(*zombie);
    EXPECT_TRUE(Finished(*zombie));
  }
}

struct PlayerBiteCase {
  float distance;
  int layer;
  bool infected;
};

class PlayerBite : public MeleeActionsTest, public testing::WithParamInterface<PlayerBiteCase> {};

// Only the player's root layer counts as the player; its body layer is for bullets.
TEST_P(PlayerBite, InfectsThePlayerWithinReachOnItsRootLayer) {
  SetMode(GameMode::Zombie);
  Ref<FPSPlayer> player = MakePlayer({0.0f, 0.0f, 30.0f}, NpcCamp::Police);
  player->gameObject().SetLayer(GetParam().layer);
  Ref<ZombieNpc> zombie = Zombie({-10.0f, 0.0f, -10.0f});
  player->transform().SetPosition(zombie->transform().position() +
                                  Vector3(GetParam().distance, 0.0f, 0.0f));
  zombie->AppointAtkTarget(Ref<engine::Transform>(player->transform()));
  Enter(*zombie, ActionEnum::ZombieAtk);
  Upper(*zombie, "ShootTree", 0.7f);
  Execute(*zombie);
  EXPECT_EQ(player->isInfected, GetParam().infected);
  // Infection also changes sides, so the camp is checked along with the flag; a failed bite must
  // leave the player with Police.
  EXPECT_EQ(player->Camp, GetParam().infected ? NpcCamp::Terrorist : NpcCamp::Police);
  Upper(*zombie, "ShootTree", 0.75f);
  Execute(*zombie);
  EXPECT_TRUE(Finished(*zombie));
}

// The last case is well within reach and fails on its layer alone, while the first two share layer
// 10 and differ only in distance.
INSTANTIATE_TEST_SUITE_P(Targets, PlayerBite,
                         testing::Values(PlayerBiteCase{2.0f, 10, true},
                                         PlayerBiteCase{2.01f, 10, false},
                                         PlayerBiteCase{1.0f, 11, false}));

TEST_F(MeleeActionsTest, BitesCycleThroughThreeAnimations) {
  Ref<ZombieNpc> zombie = Zombie({-10.0f, 0.0f, -10.0f});
  zombie->AppointAtkTarget(Dummy({-9.0f, 0.0f, -10.0f}));
  // The index is read after the zombie has gone on to Idle. Three rounds give 1, 2 and then 0, so
  // it wraps after the third animation.
  for (float expected : {1.0f, 2.0f, 0.0f}) {
    Enter(*zombie, ActionEnum::ZombieAtk);
    Enter(*zombie, ActionEnum::Idle);
    EXPECT_FLOAT_EQ(zombie->atkIndex, expected);
  }
}

TEST_F(MeleeActionsTest, InfectedHoldEndsAtItsFirstStep) {
  Enter(*victim, ActionEnum::Infected);
  EXPECT_TRUE(victim->m_NavMeshAgent->isStopped());
  // Entering alone must not finish the hold; it takes one executed frame.
  EXPECT_FALSE(Finished(*victim));
  Execute(*victim);
  EXPECT_TRUE(Finished(*victim));
}

}  // namespace
