/*
 * Plays knife matches on the mode fixture and checks the bots' blades and targets, the order of
 * their actions, the weapon offer to a revived player and the stored count of first plays. The
 * points are laid before StartMatch, either by Map or by groups the test places itself, because
 * the manager holds its avoid points by the time StartMatch returns. Targets are first read after
 * a Step. They come from the bot's own data through Read, while Decide asks the manager for a
 * single decision without playing the action out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ModeMatchFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "match/KnifeNpcManager.h"
#include "npc/NpcWeapon.h"
#include "player/body/FPSPlayer.h"

namespace {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

class KnifeMatch : public ModeMatch<KnifeNpcManager> {};

TEST_F(KnifeMatch, EveryBotCarriesABladeAndHeadsForAPointAheadOfItsSpawn) {
  Map();
  StartMatch(GameMode::Knife);
  int daggers = 0;
  for (int frame = 0; frame < 200; ++frame) {
    Step();
    for (const Ref<Npc>& npc : manager->NpcList) {
      // Looked at after each of the 200 steps, so a bot that holds a gun for even one frame fails.
      ASSERT_TRUE(npc->EquipWeapon() == NpcWeapon::Dagger ||
                  npc->EquipWeapon() == NpcWeapon::Katana)
          << "no bot carries a gun";
    }
  }
  // The loop above also passes on an empty list, so the count is settled before the targets are
  // judged.
  ASSERT_EQ(manager->NpcList.size(), 9u);
  for (const Ref<Npc>& npc : manager->NpcList) {
    if (npc->EquipWeapon() == NpcWeapon::Dagger) ++daggers;
    // Red bots spawn facing east at x = -25, blue ones facing west at x = 25.
    const Ref<Transform> target = Read<Ref<Transform>>(*npc, GameDataType::MoveTarget);
    ASSERT_TRUE(target);
    const bool red = npc->CurCamp() == NpcCamp::Terrorist;
    // With a red spawn at x = -25, a target beyond -22 lies more than 3 units ahead; blue mirrors
    // this at 25 and 22.
    EXPECT_TRUE(red ? target->position().x > -22.0f : target->position().x < 22.0f);
  }
  // Both blades must turn up among the nine bots: 1 to 8 daggers pass, while 0 or 9 would mean
  // that all carry the same one.
  EXPECT_GT(daggers, 0);
  EXPECT_LT(daggers, 9);
}

TEST_F(KnifeMatch, ASpawnPointWithNothingAheadSendsItsBotsToTheNearestPointLoggedOnce) {
  // Every spawn point faces away from the path points.
  Points("PVPPoint01", {{-25, 0, 0}, {-25, 0, 6}}, -90.0f);
  Points("PVPPoint02", {{25, 0, 0}, {25, 0, 6}}, 90.0f);
  // From (-25, 0, 0) these lie 5, 25 and about 45 units away, so the first is nearest; from (25,
  // 0, 6) the last is, at 5 units.
  Points("PathPoint", {{-20, 0, 0}, {0, 0, 0}, {20, 0, 6}});
  StartMatch(GameMode::Knife);
  Step();
  for (const Ref<Npc>& npc : manager->NpcList) {
    const Ref<Transform> target = Read<Ref<Transform>>(*npc, GameDataType::MoveTarget);
    ASSERT_TRUE(target);
    EXPECT_NEAR(std::abs(target->position().x), 20.0f, 0.01f) << "the nearest, not the middle";
  }
  int lines = 0;
  for (const auto& line : log().lines()) {
    if (line.text.find("has no avoid point ahead") != std::string::npos) ++lines;
  }
  // Four spawn points have nothing ahead of them, yet a single line is expected for the whole
  // match.
  EXPECT_EQ(lines, 1);
}

TEST_F(KnifeMatch, AMapWithoutPathPointsSendsTheBotsBetweenTheSpawnPoints) {
  Points("PVPPoint01", {{-25, 0, 0}, {-25, 0, 6}}, 90.0f);
  Points("PVPPoint02", {{25, 0, 0}, {25, 0, 6}}, -90.0f);
  StartMatch(GameMode::Knife);
  EXPECT_TRUE(log().Contains("no avoid points in PathPoint"));
  // Two points of each camp, now serving as the avoid points.
  ASSERT_EQ(manager->AvoidPointList.size(), 4u);
  Step();
  ASSERT_EQ(manager->NpcList.size(), 9u);
  for (const Ref<Npc>& npc : manager->NpcList) {
    const Ref<Transform> target = Read<Ref<Transform>>(*npc, GameDataType::MoveTarget);
    // Each camp's points face the other camp's: those are the ones ahead.
    ASSERT_TRUE(target);
    // Comparing two booleans checks both camps at once: a red bot needs a target at positive x,
    // and a bot of the other camp must not have one.
    EXPECT_EQ(target->position().x > 0.0f, npc->CurCamp() == NpcCamp::Terrorist);
  }
}

TEST_F(KnifeMatch, ApproachAndStrikeAlternateWhileTheTargetLasts) {
  Map();
  StartMatch(GameMode::Knife);
  Step();
  Npc& bot = *manager->NpcList.front();
  const Ref<Transform> enemy = manager->m_BlueNpcList.back();
  // `c` is the first forced draw. Without a target, 49 after Idle leads to MoveToHidePoint and 50
  // after SquatIdle to RandonMove, but after MoveToHidePoint even a 10 gives RandonMove.
  struct Case {
    ActionEnum finished;
    bool target;
    int c;
    ActionEnum next;
  };
  const std::vector<Case> cases = {
      {ActionEnum::MoveToEnemy, true, 0, ActionEnum::KnifeAtk},
      {ActionEnum::KnifeAtk, true, 0, ActionEnum::MoveToEnemy},
      {ActionEnum::MoveToEnemy, false, 0, ActionEnum::RandonMove},
      {ActionEnum::KnifeAtk, false, 0, ActionEnum::RandonMove},
      {ActionEnum::MoveToHidePoint, false, 10, ActionEnum::RandonMove},
      {ActionEnum::Idle, false, 49, ActionEnum::MoveToHidePoint},
      {ActionEnum::SquatIdle, false, 50, ActionEnum::RandonMove},
      {ActionEnum::RandonMove, false, 10, ActionEnum::MoveToHidePoint},
      // A gun row of the team table has no place here: the action stays.
      {ActionEnum::Shoot, true, 0, ActionEnum::Shoot},
  };
  for (const Case& c : cases) {
    // Set for every row, with an empty reference for no target, because the same bot serves all
    // rows and would keep the last row's target.
    bot.AppointAtkTarget(c.target ? enemy : Ref<Transform>());
    ForceDraws({c.c, 0});
    EXPECT_EQ(Decide(*manager, bot, c.finished), c.next)
        << static_cast<int>(c.finished) << " c=" << c.c;
  }
}

TEST_F(KnifeMatch, TheMatchOpensNoWindowAndARevivedPlayerIsOfferedATrialWeapon) {
  Map();
  // Both listeners go in before the match starts, since the first offer is already raised when
  // StartMatch returns.
  const auto windows = Listen(9);
  const auto offers = Listen(31);
  StartMatch(GameMode::Knife);
  ASSERT_EQ(offers->size(), 1u);
  EXPECT_FALSE(engine::PayloadCast<bool>(offers->front()));
  EXPECT_TRUE(windows->empty());
  Step();
  FPSPlayer::Instance->ApplyDamage(Vector3{0, 0, 1}, manager->m_BlueNpcInfoDic[0].first->Name,
                                   "Dagger", 100000, false);
  // Steps until the hit points are back to at least 1 and gives up after 240 frames; the assertion
  // below tells the two outcomes apart.
  for (int frame = 0; frame < 240 && FPSPlayer::Instance->hitPoints() < 1.0f; ++frame) Step();
  ASSERT_GE(FPSPlayer::Instance->hitPoints(), 1.0f) << "revived";
  ASSERT_EQ(offers->size(), 2u);
  EXPECT_TRUE(engine::PayloadCast<bool>(offers->back()));
  EXPECT_TRUE(windows->empty()) << "the offer takes the window's place";
  EXPECT_EQ(manager->CurPlayerSwitchWeaponTime(), 10);
  EXPECT_FALSE(FPSPlayer::Instance->isReviveOver);
}

TEST_F(KnifeMatch, TheFirstTwoKnifeMatchesCountAsFirstPlays) {
  Map();
  StartMatch(GameMode::Knife);
  EXPECT_TRUE(manager->isFirstPlay);
  // The match's own manager and this second one count as first plays and bring the stored number
  // to 2; the third does not, and leaves it at 2.
  EXPECT_TRUE(NpcManager::Create<KnifeNpcManager>()->isFirstPlay);
  EXPECT_EQ(store().GetInt("FirstKnife", 0), 2);
  EXPECT_FALSE(NpcManager::Create<KnifeNpcManager>()->isFirstPlay);
  EXPECT_EQ(store().GetInt("FirstKnife", 0), 2);
}

}  // namespace
