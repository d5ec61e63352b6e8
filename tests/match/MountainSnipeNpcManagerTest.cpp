/*
 * Plays the mountain snipe mode on a small map, with the player on a tower and the enemy points on
 * the floor below, and checks the sending, health, sleep and death of the bots. Chapter has to
 * place the points before StartChapter, whose last step adds the level manager that starts the
 * match. From then on the bots come in through the frame steps, and the tests follow them in the
 * manager's NpcList. One test drives the decision table directly to compare its two settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ModeMatchFixture.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Runtime.h"
#include "match/MountainSnipeNpcManager.h"
#include "match/PveDecisions.h"
#include "npc/AIConfig.h"
#include "player/body/FPSPlayer.h"
#include "profile/MountainSnipeChapterProxy.h"
#include "profile/PVEInfoModel.h"

namespace {

using engine::Ref;
using engine::Vector3;

// Health is 30 + 5 x level, so level 23 gives 145 and level 24 reaches the cap of 150. The last
// pair guards against overflow: 5 x 1000000000 does not fit in an int, so the cap has to take
// effect before such a product is formed.
TEST(ChapterHealth, ThirtyAndFiveMorePerLevelUpTo150) {
  for (const auto& [level, hp] : std::vector<std::pair<int, int>>{
           {0, 30}, {1, 35}, {20, 130}, {23, 145}, {24, 150}, {25, 150}, {1000000000, 150}})
    EXPECT_EQ(MountainSnipeNpcManager::BotHp(level), hp) << level;
}

class MountainMatch : public ModeMatch<MountainSnipeNpcManager> {
 protected:
  // One vantage point on a tall block, the enemy points far below it.
  void Chapter() {
    // The block is 12 high with its centre at 6, so its top is at 12 and the player point lies
    // just above it. It is created after the fixture has built the navigation mesh.
    auto tower = engine::SceneObject::Create("Tower");
    tower->SetLayer(31);
    tower->transform().SetPosition({-30, 6, 0});
    tower->AddComponent<engine::BoxCollider>()->size = {4, 12, 4};
    Points("PlayerPoint", {{-30, 12.2f, 0}}, 90.0f);
    Points("EnemyPoint", {{10, 0, -10}, {15, 0, 0}, {10, 0, 10}, {20, 0, 5}});
  }

  void StartChapter(int chapter, int level) {
    auto& chapters = QM01::MountainSnipeChapterProxy::Instance();
    // The chapter has to be chosen first, because GetLastChapter on the next line returns the one
    // chosen here and the level is set on it.
    chapters.SetLastChapterId(chapter);
    chapters.GetLastChapter().SetLastLevelId(level);
    auto& info = QM01::GameInfoProxy::Instance();
    info.GameMode = GameMode::MountainSnipe;
    info.GameModeToMountainSnipe();
    StartScene();
  }

  // The damage is far above the health cap of 150. The loop ends at zero health, and its limit of
  // ten keeps a bot that takes no damage from hanging the test.
  void Kill(const Ref<Npc>& npc) {
    for (int shot = 0; shot < 10 && npc->Hp() > 0; ++shot)
      npc->Hit(playerName, "AKMS", 100000, false, {1, 0, 0}, {});
  }
};

TEST_F(MountainMatch, TheTestMapSwitchMarksTheEnemyPointsAndSendsNoBot) {
  const TestMapSwitchOn testMap;
  Chapter();
  StartChapter(0, 0);
  Step(60);
  EXPECT_TRUE(manager->NpcList.empty());
  std::size_t marked = 0;
  // Counts the pairs of point and figure that are closer than 0.5 on the ground plane, height
  // ignored. The figures are found in the scene, since they are not entered in NpcList.
  for (const Ref<engine::Transform>& point : manager->m_CreatePointList) {
    for (const Ref<Npc>& npc : engine::FindObjectsOfType<Npc>())
      if (Flat(npc->transform().position(), point->position()) < 0.5f) ++marked;
  }
  EXPECT_EQ(marked, manager->m_CreatePointList.size());
}

TEST_F(MountainMatch, TwoBotsComeOneAStepWithTheChapterHealthAndTheSecondKillWins) {
  Chapter();
  StartChapter(1, 20);
  ASSERT_TRUE(manager->Player);
  EXPECT_GT(manager->Player->position().y, 10.0f) << "the player stands on the vantage point";
  EXPECT_EQ(manager->NeedKillNum(), 2);
  EXPECT_NEAR(AIConfig::ShootDeviation(), 1.0f, 1e-6f);
  // One bot comes with each step, so the list grows from 1 to 2 and does not fill at once.
  Step();
  EXPECT_EQ(manager->NpcList.size(), 1u);
  Step();
  ASSERT_EQ(manager->NpcList.size(), 2u);
  for (const Ref<Npc>& npc : manager->NpcList) {
    EXPECT_EQ(npc->MaxHp(), 130);
    EXPECT_FALSE(npc->IsShootTarget) << "asleep until hit";
    EXPECT_FALSE(npc->IsFindPlayer());
  }
  // Held as separate references, because the list loses its entry once the first bot has been
  // removed and the indexes then shift.
  const Ref<Npc> first = manager->NpcList[0];
  const Ref<Npc> second = manager->NpcList[1];
  Kill(first);
  EXPECT_EQ(first->GetActionManager().CurActionLabel(), ActionEnum::Die);
  // A dead bot stays listed for a while, so this waits for its removal, at most 600 frames. The 60
  // steps after it leave time for a replacement, which must not come.
  for (int frame = 0; frame < 600 && manager->NpcList.size() > 1; ++frame) Step();
  Step(60);
  EXPECT_EQ(manager->NpcList.size(), 1u) << "no replacement once both are sent";
  EXPECT_FALSE(manager->IsGameOver);
  Kill(second);
  EXPECT_TRUE(manager->IsGameOver);
  EXPECT_TRUE(manager->IsWin());
}

TEST_F(MountainMatch, ARandomMoveEndsInRestHereButInANewPointInPve) {
  Chapter();
  StartChapter(0, 0);
  Step(2);
  ASSERT_FALSE(manager->NpcList.empty());
  Npc& npc = *manager->NpcList[0];
  const auto avoid = engine::SceneObject::Create("Avoid");
  avoid->transform().SetPosition({12, 0, 2});
  const std::vector<Ref<engine::Transform>> points{Ref<engine::Transform>(avoid->transform())};
  PveDecisions table;
  // The table keeps a pointer to the list and no copy, so points has to outlive the decisions
  // below.
  table.avoidPoints = &points;
  // Takes the lowest value of any range, so that both decisions get the same draws and differ only
  // by randomMoveRests.
  table.draw = [](int min, int) { return min; };
  table.Decide(npc, ActionEnum::RandonMove, 0);
  EXPECT_NE(npc.GetActionManager().CurActionLabel(), ActionEnum::Idle) << "PVE moves on";
  table.randomMoveRests = true;
  table.Decide(npc, ActionEnum::RandonMove, 0);
  EXPECT_EQ(npc.GetActionManager().CurActionLabel(), ActionEnum::Idle);
}

TEST_F(MountainMatch, ABotNeverHitNeverShootsAndAHitWakesIt) {
  Chapter();
  StartChapter(0, 0);
  Step(2);
  ASSERT_EQ(manager->NpcList.size(), 2u);
  EXPECT_EQ(manager->NpcList[0]->MaxHp(), 30);
  const auto shooting = [](const Ref<Npc>& npc) {
    const ActionEnum a = npc->GetActionManager().CurActionLabel();
    return a == ActionEnum::Shoot || a == ActionEnum::MoveRunShoot || a == ActionEnum::SquatShoot;
  };
  // Twenty seconds turned into frames. The action is checked after every frame, because a short
  // shot between two samples would go unnoticed.
  for (int frame = 0; frame < static_cast<int>(20.0f / engine::Runtime::frameTime()); ++frame) {
    Step();
    for (const Ref<Npc>& npc : manager->NpcList) ASSERT_FALSE(shooting(npc)) << frame;
  }
  EXPECT_EQ(FPSPlayer::Instance->hitPoints(), FPSPlayer::Instance->maximumHitPoints);
  const Ref<Npc> woken = manager->NpcList[0];
  // A single point of damage, so that the bot survives and the hit alone is what wakes it.
  woken->Hit(playerName, "AKMS", 1, false, {1, 0, 0}, {});
  EXPECT_TRUE(woken->IsShootTarget);
}

}  // namespace
