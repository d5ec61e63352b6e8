/*
 * Checks how an NPC picks, keeps and drops an attack target from the shared enemies list. Tests
 * place enemies, step frames of 1/60 s and then read the current action, the target and
 * m_FindEnemyTime. An ordinary NPC has to see an enemy without a break for about half a second
 * before it attacks, and a single frame without sight sets the time back to zero. A PVE NPC with
 * an enemy close by skips that wait and flees.
 */
#include <gtest/gtest.h>

#include "NpcFixture.h"
#include "framework/Handler.h"
#include "framework/ViewDispatcher.h"
#include "npc/NpcViewEvents.h"
#include "player/body/FPSPlayer.h"

using engine::Ref;
using engine::Transform;

namespace {

class NpcSight : public NpcFixture {
 protected:
  // Listing the dummy is what makes it an enemy; a bare Dummy() stays an unlisted target.
  Ref<Transform> Enemy(engine::Vector3 position) {
    Ref<Transform> enemy = Dummy(position);
    enemies.push_back(enemy);
    return enemy;
  }
  // Either shooting action will do, so tests do not depend on which of the two the NPC chose.
  bool Attacking(Npc& npc) {
    const ActionEnum label = npc.GetActionManager().CurActionLabel();
    return label == ActionEnum::SquatShoot || label == ActionEnum::MoveRunShoot;
  }
  std::vector<Ref<Transform>> tips;
  // Call this before the NPC acts, since a listener gets just the events sent after it was added.
  void ListenForSniperTips() {
    HxFramework::MVC::ViewDispatcher::Instance().AddEventListener(
        NpcViewEvents::RemovePveSniperTip, HxFramework::Handler([this](const engine::Payload& p) {
          tips.push_back(engine::PayloadCast<Ref<Transform>>(p));
        }));
  }
};

TEST_F(NpcSight, TheFarthestVisibleEnemyBecomesTheTargetAfterHalfASecond) {
  Ref<Npc> npc = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist);
  // The NPC is in its own list as well and must not pick itself.
  enemies.push_back(Ref<Transform>(npc->transform()));
  Ref<Transform> near = Enemy({0, 0, 5});
  // At 9 units against 5 this one is farther and wins. The two stand on opposite sides, so the one
  // chosen does not depend on which way the NPC faces.
  Ref<Transform> behind = Enemy({0, 0, -9});
  // 24 frames are 0.4 s, still under the delay; the 12 that follow bring it to 0.6 s.
  Step(24);
  EXPECT_EQ(npc->GetActionManager().CurActionLabel(), ActionEnum::Idle);
  Step(12);
  EXPECT_EQ(npc->GetAtkTarget(), behind);
  EXPECT_TRUE(Attacking(*npc));
  EXPECT_TRUE(near);
}

TEST_F(NpcSight, LosingSightForOneFrameRestartsTheDelay) {
  Ref<Npc> npc = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist);
  Ref<Transform> enemy = Enemy({0, 0, 6});
  Step(24);
  enemy->SetPosition({0, 0, 60});
  Step(1);
  EXPECT_FLOAT_EQ(npc->m_FindEnemyTime, 0.0f);
  enemy->SetPosition({0, 0, 6});
  // By now the enemy was seen for 48 frames, or 0.8 s in total, yet the NPC is still idle, which
  // shows that the count began anew. Eight more frames make 32 since the restart, about 0.53 s.
  Step(24);
  EXPECT_EQ(npc->GetActionManager().CurActionLabel(), ActionEnum::Idle);
  Step(8);
  EXPECT_TRUE(Attacking(*npc));
}

TEST_F(NpcSight, CoverOnTheWorldLayerHidesTheEnemy) {
  Ref<Npc> npc = Spawn("Npc/Police/0", {0, 0, 0}, NpcCamp::Police);
  Enemy({0, 0, 8});
  // The cover stands halfway to the enemy. The 60 frames below are a full second, twice what an
  // open view would need.
  Cover({0, 1.5f, 4}, {4, 3, 0.5f});
  Step(60);
  EXPECT_FALSE(npc->GetAtkTarget());
  EXPECT_FLOAT_EQ(npc->m_FindEnemyTime, 0.0f);
  EXPECT_EQ(npc->GetActionManager().CurActionLabel(), ActionEnum::Idle);
}

TEST_F(NpcSight, AnEnemyExactlyAtTheRangeIsSeen) {
  Ref<Npc> npc = Spawn("Npc/Police/0", {0, 0, 0}, NpcCamp::Police);
  // The range is kept squared, so 25 reaches 5 units. The limit itself counts as seen: 5 * 5 = 25
  // passes, while 5.05 * 5.05 = 25.5 does not.
  npc->m_Range = 25.0f;
  Step(1);
  // Measured from where the agent stands on the mesh.
  const engine::Vector3 base = npc->transform().position();
  Ref<Transform> enemy = Enemy(base + engine::Vector3(0, 0, 5));
  Step(1);
  EXPECT_GT(npc->m_FindEnemyTime, 0.0f);
  enemy->SetPosition(base + engine::Vector3(0, 0, 5.05f));
  Step(1);
  EXPECT_FLOAT_EQ(npc->m_FindEnemyTime, 0.0f);
}

TEST_F(NpcSight, AHeldTargetGivesWayToANearerVisibleEnemyFirstInTheList) {
  Ref<Npc> npc = Spawn("Npc/Police/0", {0, 0, 0}, NpcCamp::Police);
  // About 5.4 units away and first in the list, against 9 for the held target.
  Ref<Transform> near = Enemy({2, 0, 5});
  Ref<Transform> far = Enemy({0, 0, 9});
  npc->AppointAtkTarget(far);
  npc->GetActionManager().ExcuteNewState(ActionEnum::MoveRunShoot);
  Step(2);
  EXPECT_EQ(npc->GetAtkTarget(), far) << "no re-targeting while shooting";
  // Back in Idle the search runs again, and one frame is enough to replace the held target; the
  // half-second delay does not hold this back.
  npc->GetActionManager().ExcuteNewState(ActionEnum::Idle);
  Step(1);
  EXPECT_EQ(npc->GetAtkTarget(), near);
}

TEST_F(NpcSight, ADeadOrUnlistedTargetIsNotValid) {
  Ref<Npc> npc = Spawn("Npc/Police/0", {0, 0, 0}, NpcCamp::Police);
  Ref<Npc> victim = Spawn("Npc/Terrorist/0", {20, 0, 0}, NpcCamp::Terrorist);
  // A target is valid when it is both listed and alive, so the victim is listed here to leave its
  // death as the one thing that changes.
  enemies.push_back(Ref<Transform>(victim->transform()));
  npc->AppointAtkTarget(Ref<Transform>(victim->transform()));
  EXPECT_TRUE(npc->HasAtkTarget());
  victim->Hit("Bot", "AKMS", 500, false, {}, {});
  EXPECT_FALSE(npc->HasAtkTarget());
  EXPECT_TRUE(npc->GetAtkTarget()) << "a dead target stays in the blackboard";
  Ref<Npc> other = Spawn("Npc/Terrorist/0", {25, 0, 0}, NpcCamp::Terrorist);
  enemies.push_back(Ref<Transform>(other->transform()));
  npc->AppointAtkTarget(Ref<Transform>(other->transform()));
  EXPECT_TRUE(npc->HasAtkTarget()) << "a new target is judged by its own body";
  // The player is a different kind of body from an NPC, so its death is checked separately, by
  // setting its hit points to 0.
  MakePlayer({20, 0, 20}, NpcCamp::Terrorist);
  enemies.push_back(Ref<Transform>(player->transform()));
  npc->AppointAtkTarget(Ref<Transform>(player->transform()));
  EXPECT_TRUE(npc->HasAtkTarget());
  player->SetHitPoints(0.0f);
  EXPECT_FALSE(npc->HasAtkTarget());

  npc->AppointAtkTarget(Dummy({3, 0, 3}));
  // The order matters: HasAtkTarget() finds the target unlisted and clears it at once, so the next
  // line reads an empty target with no frame in between.
  EXPECT_FALSE(npc->HasAtkTarget());
  EXPECT_FALSE(npc->GetAtkTarget()) << "an unlisted target is forgotten";
}

// An unlisted target is let go within the frame: the key is gone afterwards unless the search
// itself set one, an empty one when it saw nobody.
struct LapsedTargetCase {
  const char* what;
  bool enemyInSight;
  bool busy;
  bool keyKept;
};

class LapsedTarget : public NpcSight, public ::testing::WithParamInterface<LapsedTargetCase> {};

TEST_P(LapsedTarget, TheKeyIsDroppedOrSetByTheFrameStep) {
  const LapsedTargetCase& c = GetParam();
  Ref<Npc> npc = Spawn("Npc/Police/0", {0, 0, 0}, NpcCamp::Police);
  Step(1);
  if (c.enemyInSight) Enemy({0, 0, 6});
  npc->AppointAtkTarget(Dummy({3, 0, 3}));
  // While the NPC shoots it does not search, so nothing puts the key back after the unlisted
  // target is dropped.
  if (c.busy) npc->GetActionManager().ExcuteNewState(ActionEnum::Shoot);
  Step(1);
  // The map itself is searched because the case has to tell an absent key from a key that holds an
  // empty target.
  const auto key = npc->GameData()->find(GameDataKey(GameDataType::AtkTarget));
  ASSERT_EQ(key != npc->GameData()->end(), c.keyKept) << c.what;
  if (c.keyKept) {
    EXPECT_FALSE(engine::PayloadCast<Ref<Transform>>(key->second)) << c.what;
  }
  // A second frame must leave the key as it was, so it does not come and go from frame to frame.
  Step(1);
  EXPECT_EQ(npc->GameData()->contains(GameDataKey(GameDataType::AtkTarget)), c.keyKept) << c.what;
}

// In the second case the enemy is in view for two frames at most, about 0.03 s, far short of the
// half second needed to make it the target.
INSTANTIATE_TEST_SUITE_P(
    Cases, LapsedTarget,
    ::testing::Values(LapsedTargetCase{"nobody in sight: an empty target", false, false, true},
                      LapsedTargetCase{"an enemy seen too briefly: no key", true, false, false},
                      LapsedTargetCase{"busy shooting: no search, no key", true, true, false}));

TEST_F(NpcSight, APveNpcFleesAnEnemyWithinFourMetresAtOnce) {
  Ref<Npc> npc = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist, NpcWeapon::AKMS, true);
  Ref<Transform> enemy = Enemy({0, 0, 3});
  Step(1);
  EXPECT_EQ(npc->GetActionManager().CurActionLabel(), ActionEnum::EscapeForPlayer);
  EXPECT_EQ(npc->GetAtkTarget(), enemy);
  // One frame adds just 1/60 s, so a value of 1 shows that the time was set outright and not
  // counted up.
  EXPECT_FLOAT_EQ(npc->m_FindEnemyTime, 1.0f);
}

// The parameter tells whether the sniper already holds the enemy as its target; it has to flee
// either way.
class PveSniperFlight : public NpcSight, public ::testing::WithParamInterface<bool> {};

TEST_P(PveSniperFlight, ASniperInItsPoseDropsItsMarkerAndFlees) {
  const bool holdsTarget = GetParam();
  ListenForSniperTips();
  Ref<Npc> npc = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist, NpcWeapon::AWM, true);
  Ref<Transform> far = Enemy({0, 0, 20});
  if (holdsTarget) npc->AppointAtkTarget(far);
  npc->GetActionManager().ExcuteNewState(ActionEnum::PveSniperAni);
  // 40 frames are about 0.67 s, longer than the delay after which an ordinary NPC would attack.
  Step(40);
  EXPECT_EQ(npc->GetActionManager().CurActionLabel(), ActionEnum::PveSniperAni)
      << "a far enemy keeps the pose";
  EXPECT_TRUE(tips.empty());

  far->SetPosition({0, 0, 3});
  Step(1);
  EXPECT_EQ(npc->GetActionManager().CurActionLabel(), ActionEnum::EscapeForPlayer);
  ASSERT_EQ(tips.size(), 1u);
  // The event carries the sniper's own transform, not the enemy's, so a listener can tell whose
  // marker to remove.
  EXPECT_EQ(tips[0], Ref<Transform>(npc->transform()));
}

INSTANTIATE_TEST_SUITE_P(TargetHeldOrNot, PveSniperFlight, ::testing::Bool());

TEST_F(NpcSight, APlayerHunterIgnoresOtherEnemies) {
  Ref<Npc> npc = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist);
  npc->SetIsFindPlayer(true);
  // At 9 units this enemy is farther than the player at 5 and comes first in the list, so the
  // usual choice of the farthest would take it. Only the hunter flag makes the player the target.
  Enemy({0, 0, 9});
  MakePlayer({0, 0, 5}, NpcCamp::Police);
  enemies.push_back(Ref<Transform>(player->transform()));
  Step(40);
  EXPECT_EQ(npc->GetAtkTarget(), Ref<Transform>(player->transform()));
}

}  // namespace
