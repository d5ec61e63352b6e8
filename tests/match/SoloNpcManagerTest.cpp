/*
 * These tests check the free-for-all manager: spacing of spawns along a ring of points, kill
 * counting, aim deviation, result margin, bot decisions and respawn. A test lays out its points
 * first, starts the match, which places the player, and then steps frames for the bots to appear.
 * The roster pairs each bot's score entry with its current body, so a test can follow one bot
 * through death and return. Most checks read the manager's lists directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ModeMatchFixture.h"
#include "engine/scene/Runtime.h"
#include "match/SoloNpcManager.h"
#include "npc/AIConfig.h"
#include "player/camera/SmoothMouseLook.h"

namespace {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

class SoloMatch : public ModeMatch<SoloNpcManager> {
 protected:
  // n path points in a row, 5 units apart, all facing north.
  void Row(int n) {
    // Point i lies at x -30 + 5i, so a row of 12 runs from -30 to 25.
    std::vector<Vector3> at;
    for (int i = 0; i < n; ++i) at.push_back({-30.0f + 5 * i, 0, 0});
    Points("PathPoint", at);
  }

  // Points in a row are 5 units apart, so a tolerance of 0.6 can match one of them at most while
  // allowing a small shift at spawn. The result is -1 when no point is near.
  int IndexOf(Vector3 position) const {
    for (std::size_t i = 0; i < manager->m_CreatePointList.size(); ++i) {
      if (Flat(manager->m_CreatePointList[i]->position(), position) < 0.6f)
        return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(SoloMatch, EveryoneFightsEveryoneAndSpawnsStepThreeToSevenPointsApart) {
  Row(12);
  // Listening starts before the match so that the marks sent while bots spawn are all caught.
  const auto marks = Listen(0);
  StartMatch(GameMode::Personal);
  ASSERT_TRUE(manager->Player);
  EXPECT_EQ(IndexOf(manager->Player->position()), 0) << "the player takes point 0";
  // After the player takes point 0, this counter already holds the next spawn index, so it equals
  // the first step.
  const int afterPlayer = manager->m_CreatNum;
  EXPECT_GE(afterPlayer, 3);
  EXPECT_LE(afterPlayer, 7);
  int previous = 0;
  Step();
  ASSERT_EQ(manager->NpcList.size(), 9u);
  ASSERT_EQ(manager->m_NpcList.size(), 10u);
  EXPECT_EQ(manager->m_NpcList.front(), manager->Player);
  for (const auto& [info, body] : manager->m_NpcInfoDic) {
    ASSERT_TRUE(body);
    const Ref<Npc> npc = body->GetComponent<Npc>();
    EXPECT_EQ(npc->NpcName(), info->Name);
    EXPECT_EQ(npc->CurCamp(), NpcCamp::None);
    // Each spawn is 3 to 7 points on from the one before, less the list's length once.
    const int at = IndexOf(body->position());
    // Adding 12 keeps the remainder positive when the ring wraps: from point 10 to point 3 the
    // step is (3 - 10 + 12) % 12 = 5. The loop relies on the roster being in spawn order.
    const int step = (at - previous + 12) % 12;
    EXPECT_GE(step, 3) << info->Name;
    EXPECT_LE(step, 7) << info->Name;
    previous = at;
  }
  ASSERT_EQ(marks->size(), 9u);
  for (const auto& mark : *marks) {
    EXPECT_TRUE(
        engine::PayloadCast<bool>(engine::PayloadCast<std::vector<engine::Payload>>(mark).at(1)))
        << "every bot is the player's enemy";
  }
  ASSERT_TRUE(SmoothMouseLook::Instance);
  // The addresses are compared, so the camera must look at the manager's own list and not at a
  // copy that would go stale.
  EXPECT_EQ(SmoothMouseLook::Instance->NpcList(), &manager->m_NpcList);
  EXPECT_EQ(manager->CurPlayerSwitchWeaponTime(), 10) << "the match starts with the window";
}

TEST_F(SoloMatch, AMapWithFewerThanSevenPointsKeepsEverySpawnOnIt) {
  // Four points are fewer than the longest step. From point 3 a step of 7 gives 10, and taking off
  // the length once leaves 6, still past the end, so the index has to be brought into range some
  // other way.
  Row(4);
  StartMatch(GameMode::Personal);
  EXPECT_TRUE(log().Contains("free-for-all needs at least 7 points"));
  for (int frame = 0; frame < 10; ++frame) {
    Step();
    EXPECT_GE(manager->m_CreatNum, 0);
    EXPECT_LT(manager->m_CreatNum, 4);
  }
  EXPECT_EQ(manager->NpcList.size(), 9u);
}

TEST_F(SoloMatch, AMapWithoutPathPointsSpawnsEveryoneAtTheCampPoints) {
  Points("PVPPoint01", {{-10, 0, 0}, {-10, 0, 5}});
  Points("PVPPoint02", {{10, 0, 0}, {10, 0, 5}});
  StartMatch(GameMode::Personal);
  EXPECT_TRUE(log().Contains("no spawn points in PathPoint"));
  // With no path points, the two points of each camp together form the spawn list.
  ASSERT_EQ(manager->m_CreatePointList.size(), 4u);
  ASSERT_TRUE(manager->Player);
  for (int frame = 0; frame < 10; ++frame) Step();
  EXPECT_EQ(manager->NpcList.size(), 9u);
  EXPECT_EQ(manager->AvoidPointList.size(), 4u) << "the bots move between the spawn points";
}

TEST_F(SoloMatch, KillsCountForTheFirstMatchingRosterEntryAndThePlayer) {
  Row(10);
  StartMatch(GameMode::Personal);
  const auto& roster = manager->m_NpcInfoDic;
  const auto& first = roster[0].first;
  const auto& second = roster[1].first;
  struct Case {
    std::string killer, victim;
    int firstKills, firstDeaths, secondKills, secondDeaths, playerKills, playerDeaths;
  };
  // The counts add up from row to row, since the rows share one match. In the first row only the
  // victim's death is counted and the killer gets nothing, because one roster entry at most is
  // updated per kill. The player is counted separately, so a kill between player and bot changes
  // both. Unknown names change nothing.
  const std::vector<Case> cases = {
      {second->Name, first->Name, 0, 1, 0, 0, 0, 0},  // the victim's entry comes first
      {first->Name, second->Name, 1, 1, 0, 0, 0, 0},  // the killer's entry comes first
      {playerName, second->Name, 1, 1, 0, 1, 1, 0},  {first->Name, playerName, 2, 1, 0, 1, 1, 1},
      {"Nobody", "Noone", 2, 1, 0, 1, 1, 1},
  };
  for (const Case& c : cases) {
    manager->KillRecord(c.killer, c.victim, true);
    const std::string where = c.killer + " -> " + c.victim;
    EXPECT_EQ(first->KillNumber(), c.firstKills) << where;
    EXPECT_EQ(first->DieNumber(), c.firstDeaths) << where;
    EXPECT_EQ(second->KillNumber(), c.secondKills) << where;
    EXPECT_EQ(second->DieNumber(), c.secondDeaths) << where;
    EXPECT_EQ(manager->m_PlayerInfo->KillNumber(), c.playerKills) << where;
    EXPECT_EQ(manager->m_PlayerInfo->DieNumber(), c.playerDeaths) << where;
  }
  EXPECT_FALSE(manager->IsGameOver) << "kills never end a free-for-all";
}

TEST_F(SoloMatch, TheBotsAimAndTheResultMarginFollowTheKills) {
  Row(10);
  StartMatch(GameMode::Personal);
  const auto& best = manager->m_NpcInfoDic[3].first;
  AIConfig::SetSoloShootDeviation(1.0f);
  // The victim's name matches no one, so four kills go to this bot while the player has none. The
  // deviation then becomes 1.152 from a saved value of 1.
  for (int i = 0; i < 4; ++i) manager->KillRecord(best->Name, "Noone", false);
  manager->FirstPlayChangeDeviation();
  EXPECT_NEAR(AIConfig::ShootDeviation(), 0.9f * 1.28f, 1e-5f);
  for (int i = 0; i < 6; ++i) manager->KillRecord(playerName, best->Name, false);
  // Six player kills against the most deaths of a bot (six): no margin; then three more.
  EXPECT_FLOAT_EQ(manager->GetDifferentialRatio(), 0.0f);
  // These kills raise the player to nine but add no bot deaths, so the lead is 3 over 6, which
  // gives 0.5.
  for (int i = 0; i < 3; ++i) manager->KillRecord(playerName, "Noone", false);
  EXPECT_FLOAT_EQ(manager->GetDifferentialRatio(), 0.5f);
}

// The free-for-all table adds a row for FindPlayer to the sniper table.
TEST_F(SoloMatch, AFoundTargetIsRunAtOrShotFromWhereTheBotStands) {
  Row(10);
  StartMatch(GameMode::Personal);
  Step();
  // The first and last of the nine bots serve as shooter and target, so they are never the same
  // one.
  Npc& bot = *manager->NpcList.front();
  const Ref<Transform> target = manager->NpcList.back()->transform();
  bot.transform().SetPosition({0, 0, 0});
  target->SetPosition({0, 0, 20});
  bot.AppointAtkTarget(target);
  ForceDraws({79});
  EXPECT_EQ(Decide(*manager, bot, ActionEnum::FindPlayer), ActionEnum::MoveRunShoot);
  ForceDraws({80});
  EXPECT_EQ(Decide(*manager, bot, ActionEnum::FindPlayer), ActionEnum::Shoot);
  // At 20 units a roll of 80 shoots from the spot, but at 3 units the same roll runs and shoots,
  // so distance overrides the roll.
  target->SetPosition({0, 0, 3});
  ForceDraws({80});
  EXPECT_EQ(Decide(*manager, bot, ActionEnum::FindPlayer), ActionEnum::MoveRunShoot) << "near";
}

TEST_F(SoloMatch, ADeadBotComesBackOnTheNextFrameStep) {
  Row(10);
  StartMatch(GameMode::Personal);
  Step();
  // The entry is held by reference so that a new body shows up through it, while first keeps the
  // old one for comparison.
  auto& entry = manager->m_NpcInfoDic[4];
  const Ref<Transform> first = entry.second;
  const Ref<Npc> npc = first->GetComponent<Npc>();
  // This turns 2.5 seconds into whole frames; at 60 frames a second it would be 150.
  Step(static_cast<int>(2.5f / engine::Runtime::frameTime()));
  npc->Hit(playerName, "AKMS", 10000, false, {1, 0, 0}, {});
  // The loop ends when the entry holds something else, even an empty reference, or after 600
  // frames. The assertion that follows therefore needs the new body to be there at the moment the
  // old one is replaced.
  for (int frame = 0; frame < 600 && entry.second == first; ++frame) Step();
  ASSERT_TRUE(entry.second);
  EXPECT_NE(entry.second, first);
  // The new bot takes the dead one's place in both lists, so their sizes stay at nine bots and ten
  // fighters.
  EXPECT_EQ(manager->NpcList.size(), 9u);
  EXPECT_EQ(manager->m_NpcList.size(), 10u);
  EXPECT_EQ(manager->m_PlayerInfo->KillNumber(), 1);
}

}  // namespace
