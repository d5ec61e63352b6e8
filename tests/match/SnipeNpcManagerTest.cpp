/*
 * These tests check the sniper mode's bot manager: the weapon its bots carry, the aim deviation it
 * picks, and the action a bot takes after finishing another. The decision tests place one red bot
 * and one blue target by hand, queue fixed random draws with ForceDraws, then ask Decide for the
 * next action. Draws are used up in order, so each list must follow the order in which the
 * decision rolls them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ModeMatchFixture.h"
#include "match/SnipeNpcManager.h"
#include "npc/AIConfig.h"
#include "npc/NpcWeapon.h"

namespace {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

class SnipeMatch : public ModeMatch<SnipeNpcManager> {};

TEST_F(SnipeMatch, EveryBotCarriesTheAwmAndTheBotsAimFollowsItsOwnSavedDeviation) {
  Map();
  StartMatch(GameMode::Sniper);
  for (int frame = 0; frame < 120; ++frame) Step();
  ASSERT_EQ(manager->NpcList.size(), 9u);
  for (const Ref<Npc>& npc : manager->NpcList) EXPECT_EQ(npc->EquipWeapon(), NpcWeapon::AWM);
  // The two saved deviations differ so that the result shows which one was used: the sniper value
  // gives 1.215, while the other would give 0.3645. Blue leads by five when the change is made.
  AIConfig::SetSnipeShootDeviation(1.0f);
  AIConfig::SetPvpShootDeviation(0.3f);
  manager->SetBlueScore(manager->RedScore() + 5);
  manager->FirstPlayChangeDeviation();
  EXPECT_NEAR(AIConfig::ShootDeviation(), 0.9f * 1.35f, 1e-5f);
}

// A red bot at the origin and a blue one 20 units north; a path point 4 units east of the red bot
// is its only refuge.
class SnipeTable : public SnipeMatch {
 protected:
  void SetUp() override {
    SnipeMatch::SetUp();
    // The points have to exist before the match starts, and the step after it lets the bots appear
    // before the first roster entries are read.
    Points("PVPPoint01", {{-25, 0, 0}, {-25, 0, 6}}, 90.0f);
    Points("PVPPoint02", {{25, 0, 0}, {25, 0, 6}}, -90.0f);
    Points("PathPoint", {{4, 0, 0}, {-30, 0, 30}});
    StartMatch(GameMode::Sniper);
    Step();
    bot = manager->m_RedNpcInfoDic[0].second->GetComponent<Npc>();
    target = manager->m_BlueNpcInfoDic[0].second;
    bot->transform().SetPosition({0, 0, 0});
    bot->AppointAtkTarget(target);
  }

  // The bot stands at the origin and the target north of it, so a yaw of 180 turns the target
  // towards the bot and 0 turns its back.
  void Place(float distance, bool facing) {
    target->SetPosition({0, 0, distance});
    target->SetEulerAngles({0, facing ? 180.0f : 0.0f, 0});
  }

  Ref<Npc> bot;
  Ref<Transform> target;
};

struct ShotCase {
  bool facing;
  int escapeDraw;
  int c;
  float distance;
  ActionEnum next;
};

class SnipeShotRows : public SnipeTable, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(SnipeShotRows, AfterAShotTheBotEscapesOnlyWhenItsTargetFacesIt) {
  const ShotCase c = GetParam();
  Place(c.distance, c.facing);
  // The roll c, then the escape draw, then the refuge pick.
  ForceDraws({c.c, c.escapeDraw, 0});
  EXPECT_EQ(Decide(*manager, *bot, ActionEnum::Shoot), c.next);
  // The refuge pick was forced to 0, so the move target must be the first entry of the avoid list.
  if (c.next == ActionEnum::Escape) {
    EXPECT_EQ(Read<Ref<Transform>>(*bot, GameDataType::MoveTarget),
              manager->AvoidPointList.front());
  }
}

// With the target facing the bot, an escape draw of 5 escapes and 10 does not. Past that, c
// decides: 30 runs and shoots, 60 reloads on the move, 80 shoots, 90 reloads and 95 throws a
// grenade, unless the target is only 4 units away.
INSTANTIATE_TEST_SUITE_P(
    Draws, SnipeShotRows,
    ::testing::Values(ShotCase{true, 5, 80, 20, ActionEnum::Escape},
                      ShotCase{false, 5, 80, 20, ActionEnum::Shoot},  // looks away: no escape
                      ShotCase{true, 10, 80, 20, ActionEnum::Shoot},  // nine in ten stay
                      ShotCase{true, 50, 30, 20, ActionEnum::MoveRunShoot},
                      ShotCase{true, 50, 60, 20, ActionEnum::MoveReload},
                      ShotCase{true, 50, 90, 20, ActionEnum::Reload},
                      ShotCase{true, 50, 95, 20, ActionEnum::ThrowGrenades},
                      ShotCase{true, 50, 95, 4, ActionEnum::MoveRunShoot}));  // near

TEST_F(SnipeTable, TheOtherRowsFollowTheTable) {
  Place(20, true);
  struct Case {
    ActionEnum finished;
    ActionEnum before;
    std::vector<int> draws;
    ActionEnum next;
  };
  // The draws sit on both sides of a limit: 79 moves on and 80 does not, then 29 squats and 30
  // stands idle. After an escape the earlier action decides instead, so a bot that had just
  // reloaded idles and one that had shot reloads.
  const std::vector<Case> cases = {
      {ActionEnum::MoveToHidePoint, ActionEnum::Idle, {79}, ActionEnum::RandonMove},
      {ActionEnum::MoveToHidePoint, ActionEnum::Idle, {80, 29}, ActionEnum::SquatIdle},
      {ActionEnum::HoldGrenadeMoveToHidePoint, ActionEnum::Idle, {80, 30}, ActionEnum::Idle},
      {ActionEnum::Reload, ActionEnum::Idle, {79}, ActionEnum::MoveRunShoot},
      {ActionEnum::MoveReload, ActionEnum::Idle, {80}, ActionEnum::Shoot},
      {ActionEnum::Escape, ActionEnum::Reload, {0}, ActionEnum::Idle},
      {ActionEnum::Escape, ActionEnum::Shoot, {0}, ActionEnum::Reload},
      // The sniper table has no row for FindPlayer.
      {ActionEnum::FindPlayer, ActionEnum::Idle, {0}, ActionEnum::FindPlayer},
  };
  for (const Case& c : cases) {
    ForceDraws(c.draws);
    EXPECT_EQ(Decide(*manager, *bot, c.finished, c.before), c.next)
        << static_cast<int>(c.finished) << " after " << static_cast<int>(c.before);
  }
  // With no target, a roll of 60 falls under the 80 limit and gives a random move, where the shot
  // rows with a target gave MoveReload.
  bot->AppointAtkTarget({});
  ForceDraws({60});
  EXPECT_EQ(Decide(*manager, *bot, ActionEnum::Shoot), ActionEnum::RandonMove)
      << "no target: the move-point rule";
}

}  // namespace
