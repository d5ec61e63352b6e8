/*
 * Tests the PVE mode: hit points by level tier, spawn counts and places, the hunt for the player,
 * kill counting and the single revive offer. PveMatch lays out a map and writes a level record,
 * then starts the scene, which yields the manager under test. From there the tests either step
 * frames, to let bots come and act, or report deaths straight to KillRecord. The map, the tiers,
 * the record and the listeners have to be in place before StartLevel, because the manager works
 * from them as soon as the scene starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ModeMatchFixture.h"
#include "engine/core/Time.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Runtime.h"
#include "framework/ViewInteractionDispacher.h"
#include "framework/ui/ZRCommonUIData.h"
#include "match/LevelDifficultyManager.h"
#include "match/MatchViewEvents.h"
#include "match/PveNpcManager.h"
#include "match/PveRules.h"
#include "npc/AIConfig.h"
#include "player/body/FPSPlayer.h"
#include "profile/PVEInfoModel.h"

namespace {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

// A tier holds a jump in hit points on entering it, its number of levels and the growth per level,
// starting from 100. With the first table, level 10 has 100 + 9 * 10 = 190, level 11 has 190 + 50
// = 240 and level 12 has 260. Level 100 is past both tiers and still grows: 240 + 89 * 20 = 2020.
// An empty table gives 100 at any level tested.
TEST(LevelTiers, HitPointsByLevelAtAndPastEachTiersBounds) {
  // Levels 1 to 10, then 11 to 20.
  const std::vector<LevelLv> two = {{0, 10, 10}, {50, 10, 20}};
  // A boss level between two runs, as the shipped tiers have it.
  const std::vector<LevelLv> spike = {{0, 9, 4}, {54, 1, 0}, {-46, 9, 4}};
  struct Case {
    const std::vector<LevelLv>* tiers;
    int level;
    int hp;
  };
  const std::vector<LevelLv> none;
  for (const Case& c : {Case{&two, 1, 100}, Case{&two, 10, 190}, Case{&two, 11, 240},
                        Case{&two, 12, 260}, Case{&two, 20, 420},
                        // Past the end the last tier goes on growing.
                        Case{&two, 21, 440}, Case{&two, 100, 2020}, Case{&spike, 9, 132},
                        Case{&spike, 10, 186}, Case{&spike, 11, 140}, Case{&spike, 19, 172},
                        Case{&spike, 40, 256}, Case{&none, 1, 100}, Case{&none, 180, 100}}) {
    EXPECT_EQ(LevelDifficultyManager::BotHp(*c.tiers, c.level), c.hp)
        << c.tiers->size() << " tiers, level " << c.level;
  }
}

TEST(LevelTiers, SpawnCountIsTwoAndThreeAboveLevelThirty) {
  // 30 and 31 are the two sides of the threshold.
  for (const auto& [level, count] :
       std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {30, 2}, {31, 3}, {180, 3}})
    EXPECT_EQ(PveRules::MaxNpcNum(level), count) << level;
}

class LevelDifficulty : public GameTest {
 protected:
  // Returns the reference so that a test can see it turn empty once the object has destroyed
  // itself.
  static Ref<engine::SceneObject> Ship(std::vector<LevelLv> tiers) {
    auto object = engine::SceneObject::Create("LevelDifficultyManager");
    // Filled before it wakes, as a scene's fields are.
    object->SetActive(false);
    object->AddComponent<LevelDifficultyManager>()->levelLvList = std::move(tiers);
    object->SetActive(true);
    return object;
  }
};

TEST_F(LevelDifficulty, TiersAreCopiedOutTheObjectGoesAndTheNextSceneReplacesThem) {
  EXPECT_TRUE(LevelDifficultyManager::Tiers().empty());
  const Ref<engine::SceneObject> first = Ship({{0, 10, 10}, {50, 10, 20}});
  Step();
  EXPECT_FALSE(first) << "the tier object destroys itself";
  ASSERT_EQ(LevelDifficultyManager::Tiers().size(), 2u);
  EXPECT_EQ(LevelDifficultyManager::BotHp(LevelDifficultyManager::Tiers(), 11), 240);
  // One tier after two: the new scene's list replaces the old one and is not added to it.
  Ship({{5, 3, 1}});
  Step();
  ASSERT_EQ(LevelDifficultyManager::Tiers().size(), 1u);
  EXPECT_EQ(LevelDifficultyManager::Tiers()[0].lvUpHp, 5);
}

class PveMatch : public ModeMatch<PveNpcManager> {
 protected:
  // 18 path points: a ring of low points, with point 7 raised out of the player's reach, and
  // a few avoid points.
  void PveMap() {
    std::vector<Vector3> path;
    // Two rows, from x = -34 to 34 in steps of 4, with even points at z = -10 and odd ones at z =
    // 10. Neighbours in a row are therefore 8 apart.
    for (int i = 0; i < 18; ++i)
      path.push_back({-34.0f + 4 * i, i == 7 ? 3.0f : 0.0f, i % 2 ? 10.0f : -10.0f});
    Points("PathPoint", path);
    Points("AvoidPoint", {{-20, 0, 0}, {0, 0, 0}, {20, 0, 0}});
  }

  // The record is shared with GameInfoProxy, so the kill counts and the clearance flag can be read
  // back from it after the match.
  void StartLevel(int level, int enemies) {
    auto record = std::make_shared<QM01::PVEInfoModel>();
    record->CurrentLevelId = level;
    record->EnemyNum = enemies;
    record->EnemyDamage = 0.3f;
    QM01::GameInfoProxy::Instance().PVEInfo = record;
    QM01::GameInfoProxy::Instance().GameMode = GameMode::PVE;
    StartScene();
  }

  // Gives the index of the spawn point within 0.6 of the position, or -1 if none is that close.
  // The points of PveMap lie far enough apart that no position can match two.
  int IndexOf(Vector3 position) const {
    for (std::size_t i = 0; i < manager->m_CreatePointList.size(); ++i) {
      if (Flat(manager->m_CreatePointList[i]->position(), position) < 0.6f)
        return static_cast<int>(i);
    }
    return -1;
  }

  std::vector<int> BotPoints() const {
    std::vector<int> at;
    for (const Ref<Npc>& npc : manager->NpcList) at.push_back(IndexOf(npc->transform().position()));
    return at;
  }

  // Answers the next revive offers with these, in order.
  std::shared_ptr<int> AnswerOffers(std::vector<bool> answers) {
    // Shared by the listener and the test, since the listener goes on counting after this function
    // has returned.
    auto offers = std::make_shared<int>(0);
    HxFramework::MVC::ViewInteractionDispacher::Instance().AddEventListener(
        PveRules::kOpenResurrectionGamePanel,
        HxFramework::Handler([offers, answers](const engine::Payload& p) {
          const auto data = std::dynamic_pointer_cast<PveRules::OfferData>(
              engine::PayloadCast<std::shared_ptr<engine::PanelData>>(p));
          ASSERT_TRUE(data);
          EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the match stands still under the offer";
          // The answers are used up one by one; an offer beyond the last makes at() throw, so a
          // surplus offer cannot pass unnoticed.
          const bool answer = answers.at(static_cast<std::size_t>((*offers)++));
          data->OnPanelHideCallBack(answer);
        }));
    return offers;
  }

  // A PVE hit takes at most a share of a bot's hit points: a few of them kill.
  void Kill(const Ref<Npc>& npc) {
    // Ten hits are the limit, so a bot that cannot be hurt ends the loop instead of hanging the
    // test.
    for (int shot = 0; shot < 10 && npc->Hp() > 0; ++shot)
      npc->Hit(playerName, "AKMS", 100000, true, {1, 0, 0}, {});
  }

  // Frames until the condition holds, at most `seconds` of game time.
  template <class F>
  bool StepUntil(F done, float seconds = 10.0f) {
    // The condition is tested before each step, so one that already holds costs no frame, and once
    // more after the last step.
    for (int frame = 0; frame < static_cast<int>(seconds / engine::Runtime::frameTime()); ++frame) {
      if (done()) return true;
      Step();
    }
    return done();
  }
};

// One fixed level layout: the point the player starts at and the points of its bots in the order
// of NpcList, all as indices into the manager's spawn points.
struct Layout {
  int level;
  int playerAt;
  std::vector<int> bots;
};

class PveLayout : public PveMatch, public ::testing::WithParamInterface<Layout> {};

TEST_P(PveLayout, LevelsOneAndTwoHaveTheirFixedLayouts) {
  const Layout& c = GetParam();
  PveMap();
  StartLevel(c.level, static_cast<int>(c.bots.size()));
  ASSERT_TRUE(manager->Player);
  EXPECT_EQ(IndexOf(manager->Player->position()), c.playerAt);
  EXPECT_EQ(BotPoints(), c.bots);
  // TotalNpcNum is what is still to be sent, so zero means that the whole layout came at the
  // start.
  EXPECT_EQ(manager->TotalNpcNum, 0);
  Step(30);
  EXPECT_EQ(manager->NpcList.size(), c.bots.size()) << "no further bot comes";
}

INSTANTIATE_TEST_SUITE_P(Levels, PveLayout,
                         ::testing::Values(Layout{1, 3, {5, 8}}, Layout{2, 13, {16, 17, 0}}),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

// With the developer switch on, a standing figure marks every grandchild of "LevelPoint" and no
// bot is sent; the figures are not the level's bots.
TEST_F(PveMatch, TheTestMapSwitchMarksTheLevelPointsAndSendsNoBot) {
  const TestMapSwitchOn testMap;
  PveMap();
  auto level = engine::SceneObject::Create("LevelPoint");
  // Two groups of two points make the four grandchildren that are counted below.
  for (const float x : {-10.0f, 10.0f}) {
    auto group = Points("Group", {{x, 0, 5}, {x, 0, -5}});
    group->transform().SetParent(level->transform());
  }
  StartLevel(5, 6);
  Step(60);
  EXPECT_TRUE(manager->NpcList.empty());
  // The level's quota is untouched: the figures did not use any of the six.
  EXPECT_EQ(manager->TotalNpcNum, 6);
  const std::vector<Ref<Npc>> figures = engine::FindObjectsOfType<Npc>();
  EXPECT_EQ(figures.size(), 4u);
  for (const Ref<Npc>& npc : figures) EXPECT_EQ(npc->MaxHp(), 100);
}

// Runs at levels 30 and 31, the last with two bots at a time and the first with three.
class PveSpawns : public PveMatch, public ::testing::WithParamInterface<int> {};

TEST_P(PveSpawns, BotsComeUpToTheLevelsCountAwayFromThePlayerWithTheTierHitPoints) {
  const int level = GetParam();
  const std::size_t most = level > 30 ? 3 : 2;
  // Levels 1 to 10, then 11 to 50. Level 30 gives 100 + 9 * 10 + 50 + 19 * 20 = 620 hit points and
  // level 31 gives 640.
  const std::vector<LevelLv> tiers = {{0, 10, 10}, {50, 40, 20}};
  auto shipped = engine::SceneObject::Create("Tiers");
  shipped->SetActive(false);
  shipped->AddComponent<LevelDifficultyManager>()->levelLvList = tiers;
  shipped->SetActive(true);
  PveMap();
  StartLevel(level, 8);
  ASSERT_TRUE(manager->Player);
  EXPECT_EQ(IndexOf(manager->Player->position()) == 7, false) << "the raised point is no start";
  EXPECT_TRUE(manager->NpcList.empty());
  // Five frames more than there are bots, so that one too many would have time to show up.
  Step(static_cast<int>(most) + 5);
  ASSERT_EQ(manager->NpcList.size(), most);
  EXPECT_EQ(manager->TotalNpcNum, 8 - static_cast<int>(most));
  EXPECT_EQ(manager->m_EnemyNpcList.size(), most);
  for (const Ref<Npc>& npc : manager->NpcList) {
    EXPECT_EQ(npc->NpcName(), "BOT");
    EXPECT_EQ(npc->CurCamp(), NpcCamp::Terrorist);
    EXPECT_EQ(npc->MaxHp(), LevelDifficultyManager::BotHp(tiers, level));
    // Compared squared: every bot is more than 2 units from the player.
    EXPECT_GT((npc->transform().position() - manager->Player->position()).sqrMagnitude(), 4.0f);
  }
  EXPECT_NEAR(AIConfig::ShootDeviation(), 0.15f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Levels, PveSpawns, ::testing::Values(30, 31),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST_F(PveMatch, ABotByASpawnPointLeavesOnlyThePointsAfterIt) {
  std::vector<Ref<Transform>> points;
  auto group = Points("Spawns", {{-10, 0, 0}, {-5, 0, 0}, {0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
  for (int i = 0; i < group->transform().childCount(); ++i)
    points.push_back(group->transform().GetChild(i));
  auto body = engine::SceneObject::Create("Bot")->AddComponent<Npc>();
  // Half a unit from point 2 but 4.5 from point 3, so only point 2 counts as taken.
  body->transform().SetPosition({0.5f, 0, 0});
  const auto candidates = PveRules::SpawnCandidates(points, {body}, {10, 0, 0.5f});
  // Point 2 has a bot by it, so 0 and 1 are thrown away; point 4 is by the player.
  ASSERT_EQ(candidates.size(), 1u);
  EXPECT_EQ(candidates[0], points[3]);
}

TEST_F(PveMatch, OneHunterAtATimeAndItHandsOverWhenItDies) {
  PveMap();
  StartLevel(5, 6);
  ASSERT_TRUE(StepUntil([&] { return manager->NpcList.size() == 2u; }, 1.0f));
  // One more frame after the second bot has come, so that the choice of a hunter is settled before
  // it is counted.
  Step();
  const auto hunters = [&] {
    return std::count_if(manager->NpcList.begin(), manager->NpcList.end(),
                         [](const Ref<Npc>& npc) { return npc->IsFindPlayer(); });
  };
  EXPECT_EQ(hunters(), 1);
  EXPECT_EQ(manager->m_FindPlayerNum, 1);
  // A copy of the reference, so it stays usable after the manager has taken the bot off its list.
  const auto hunter = *std::find_if(manager->NpcList.begin(), manager->NpcList.end(),
                                    [](const Ref<Npc>& npc) { return npc->IsFindPlayer(); });
  Kill(hunter);
  ASSERT_TRUE(StepUntil([&] {
    // Both conditions are needed: without the first, the dying bot itself could be counted as the
    // one hunter.
    return std::find(manager->NpcList.begin(), manager->NpcList.end(), hunter) ==
               manager->NpcList.end() &&
           hunters() == 1;
  }));
  EXPECT_EQ(manager->m_FindPlayerNum, 1) << "another bot took over the hunt";
}

TEST_F(PveMatch, TheLastNeededKillWinsWhileOtherBotsLive) {
  PveMap();
  // Registered before the level starts, or the opening "0/2" would be missed.
  const auto counter = Listen(MatchViewEvents::RefreshPveKillNum);
  StartLevel(5, 2);
  ASSERT_FALSE(counter->empty());
  EXPECT_EQ(engine::PayloadCast<std::string>(counter->back()), "0/2");
  manager->KillRecord("BOT", "BOT", false);
  EXPECT_EQ(manager->KillNum(), 0) << "kills among bots change nothing";
  // Two kills reported by name are enough to win; no bot has to be present or die. The last
  // argument marks a head shot, which is why HeadKillNumber ends at 1 while KillNumber is 2.
  manager->KillRecord(playerName, "BOT", true);
  EXPECT_FALSE(manager->IsGameOver);
  manager->KillRecord(playerName, "BOT", false);
  EXPECT_EQ(engine::PayloadCast<std::string>(counter->back()), "2/2");
  EXPECT_TRUE(manager->IsGameOver);
  EXPECT_TRUE(manager->IsWin());
  EXPECT_EQ(QM01::GameInfoProxy::Instance().PVEInfo->KillNumber, 2);
  EXPECT_EQ(QM01::GameInfoProxy::Instance().PVEInfo->HeadKillNumber, 1);
  EXPECT_TRUE(QM01::GameInfoProxy::Instance().PVEInfo->IsClearance);
}

class PveRevive : public PveMatch, public ::testing::WithParamInterface<bool> {};

TEST_P(PveRevive, TheFirstDeathOffersARevive2sLaterAndTheSecondDeathLoses) {
  const bool takes = GetParam();
  PveMap();
  StartLevel(5, 4);
  const auto offers = AnswerOffers({takes});
  Step(3);
  ASSERT_TRUE(FPSPlayer::Instance);
  ASSERT_FALSE(manager->NpcList.empty());
  // Gives every bot a target first, so that finding none after the revive means it was cleared.
  for (const Ref<Npc>& npc : manager->NpcList) npc->AppointAtkTarget(manager->Player);
  manager->KillRecord("BOT", playerName, false);
  EXPECT_TRUE(manager->IsPlayerRevive());
  // 1.8 seconds and then 0.4 more close in on the 2 second delay from both sides without depending
  // on the exact frame.
  Step(static_cast<int>(1.8f / engine::Runtime::frameTime()));
  EXPECT_EQ(*offers, 0) << "not before 2 s";
  Step(static_cast<int>(0.4f / engine::Runtime::frameTime()));
  ASSERT_EQ(*offers, 1);
  // The offer stopped time, and either answer has to start it again.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(manager->IsGameOver, !takes);
  if (!takes) {
    EXPECT_FALSE(manager->IsWin());
    return;
  }
  EXPECT_EQ(FPSPlayer::Instance->hitPoints(), FPSPlayer::Instance->maximumHitPoints);
  for (const Ref<Npc>& npc : manager->NpcList)
    EXPECT_FALSE(npc->GetAtkTarget()) << "the bots look for the revived player afresh";
  // No frame is stepped between this call and the checks, so the loss cannot be waiting for a
  // delay.
  manager->KillRecord("BOT", playerName, false);
  EXPECT_TRUE(manager->IsGameOver) << "a second death loses at once";
  EXPECT_FALSE(manager->IsWin());
  // Longer than the delay of the first offer, so a second one would have come by now.
  Step(static_cast<int>(3.0f / engine::Runtime::frameTime()));
  EXPECT_EQ(*offers, 1) << "no second offer";
}

INSTANTIATE_TEST_SUITE_P(Answers, PveRevive, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Taken" : "Refused"; });

TEST_F(PveMatch, TheClockRunningOutDoesNotEndTheLevel) {
  PveMap();
  // No enemies are due, so no bot can kill the player while the clock runs. A level that needs no
  // kills must not count as won by itself either.
  StartLevel(5, 0);
  Step(static_cast<int>(62.0f / engine::Runtime::frameTime()));
  EXPECT_FALSE(manager->IsGameOver);
}

}  // namespace
