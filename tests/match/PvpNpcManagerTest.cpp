/*
 * Tests the team mode from match start to the winning score: camps, spawn points taken in turn,
 * rosters, kill scoring, bot aim, respawns, the player's revive and the bots' choice of action.
 * TeamMatch builds a floor with a navigation mesh, and StartMatch sets up the match data and the
 * HUD before adding the LevelManager, which brings the manager in through the factory. The player
 * is placed at once, while the bots come with the first Step. Tests that need bodies therefore
 * step first, and tests about scores call KillRecord on the rosters, which are already filled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Payload.h"
#include "engine/core/Time.h"
#include "engine/core/Vector2.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameDispatcher.h"
#include "framework/Handler.h"
#include "framework/ViewDispatcher.h"
#include "framework/ecs/HxGameApplication.h"
#include "framework/mvc/HxMVCApplication.h"
#include "hud/GamePanel.h"
#include "match/GameManager.h"
#include "match/LevelManager.h"
#include "match/PvpNpcManager.h"
#include "npc/AIConfig.h"
#include "npc/ActionManager.h"
#include "npc/Npc.h"
#include "npc/ai/ActionBase.h"
#include "player/body/FPSPlayer.h"
#include "player/camera/SmoothMouseLook.h"
#include "profile/GameInfoProxy.h"
#include "profile/PVPInfoModel.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"
#include "support/GameHud.h"
#include "support/GameTest.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// A flat walled floor with `red` and `blue` spawn points along its west and east edges and four
// path points, the game roots and a HUD; StartMatch begins a team match on it.
class TeamMatch : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::SceneObject::Create("HxGameApplication")->AddComponent<HxGameApplication>();
    SceneObject::Create("Root")->AddComponent<HxFramework::MVC::HxMVCApplication>();
    // Has to be installed before StartMatch adds the LevelManager. It keeps the created manager in
    // the fixture, so that the tests can reach it, and uses the team manager whatever mode is
    // asked for.
    GameManager::SetNpcManagerFactory([this](GameMode) {
      manager = NpcManager::Create<PvpNpcManager>();
      return manager;
    });
    auto floor = SceneObject::Create("Floor");
    floor->SetLayer(31);
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height of the spawn
    // points. It reaches from -30 to 30, which leaves room around the points at x = -20 and 20.
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->size = {60, 1, 60};
    // Built from the colliders in the scene, so it has to come after the floor.
    ASSERT_TRUE(engine::NavMesh::BuildFromScene());
    playerName = QM01::PlayerModelProxy::Instance().PlayerModel().CurName();
  }

  // The children keep the order of the list, which is what lets PointOf find a point by its index.
  void Points(const char* group, const std::vector<Vector3>& at) {
    auto parent = SceneObject::Create(group);
    for (const Vector3& p : at) {
      auto child = SceneObject::Create("P");
      child->transform().SetParent(parent->transform());
      child->transform().SetPosition(p);
    }
  }

  // Points of a camp stand 6 apart from z = -12, so five of them end at z = 12. A count of 0 still
  // creates the group, but with no children.
  void Map(int red, int blue) {
    std::vector<Vector3> west, east;
    for (int i = 0; i < red; ++i) west.push_back({-20, 0, -12.0f + 6 * i});
    for (int i = 0; i < blue; ++i) east.push_back({20, 0, -12.0f + 6 * i});
    Points("PVPPoint01", west);
    Points("PVPPoint02", east);
    Points("PathPoint", {{-10, 0, -10}, {10, 0, -10}, {-10, 0, 10}, {10, 0, 10}});
  }

  // A 5-a-side set-up made the way the camp-selection screen leaves it.
  void StartMatch(PVPCamp camp, int minutes = 1, int perCamp = 5) {
    // Camp and length are set before the record is made and its camps are filled. The HUD opens
    // before the LevelManager is added, as the switch window's first time is already on it when
    // the match has begun.
    QM01::PVPInfoModel::SetCurPvpCamp(camp);
    QM01::PVPInfoModel::SetPvpGameMin(minutes);
    auto& info = QM01::GameInfoProxy::Instance();
    info.GameMode = GameMode::Team;
    info.PVPInfo = std::make_shared<QM01::PVPInfoModel>();
    // The player is one of the five in its camp, so a match has nine bots.
    info.PVPInfo->CreateCamp(perCamp);
    hud = GameHud::Open();
    SceneObject::Create("LevelManager")->AddComponent<LevelManager>();
  }

  // The weapon-switch window's countdown as the HUD shows it.
  std::string SwitchTime() const { return GameHud::Text(*hud, "TxtSwitchWeaponTime"); }

  static Vector3 PointOf(const char* group, int i) {
    return SceneObject::Find(group)->transform().GetChild(i)->position();
  }

  // Ignores height, so a body that stands slightly above or below its point still counts as near.
  static bool Near(Vector3 a, Vector3 b, float horizontal = 0.1f) {
    return Vector2Distance(a, b) <= horizontal;
  }
  static float Vector2Distance(Vector3 a, Vector3 b) {
    return engine::Vector2::Distance({a.x, a.z}, {b.x, b.z});
  }

  // Empty until the LevelManager has asked the factory for a manager.
  std::shared_ptr<PvpNpcManager> manager;
  Ref<QM05::GamePanel> hud;
  std::string playerName;
};

struct StartCase {
  PVPCamp camp;
  const char* group;
};

class TeamMatchStart : public TeamMatch, public ::testing::WithParamInterface<StartCase> {};

TEST_P(TeamMatchStart, ThePlayerStartsAtItsCampsFirstPointAndTheWindowOpens) {
  const StartCase c = GetParam();
  Map(3, 3);
  StartMatch(c.camp, 3);
  ASSERT_TRUE(manager);
  ASSERT_TRUE(manager->Player);
  EXPECT_EQ(manager->Player->gameObject().name, "FPS Player");
  EXPECT_TRUE(Near(manager->Player->position(), PointOf(c.group, 0)));
  // 15 points for each minute: 3 minutes need 45, and the one-minute matches below end at 15.
  EXPECT_EQ(manager->WinScore(), 45);
  EXPECT_EQ(manager->CurPlayerSwitchWeaponTime(), 10);
  EXPECT_EQ(SwitchTime(), "00:10");
  EXPECT_TRUE(GameHud::Shown(*hud, "ImgSwitchWeapon"));
  EXPECT_FALSE(FPSPlayer::Instance->isReviveOver);
  const bool red = c.camp == PVPCamp::RED;
  // The player took point 0, so the camp's next spawn goes to point 1.
  EXPECT_EQ(red ? manager->m_RedCreatNum : manager->m_BlueCreatNum, 1);
  // The aim assist hunts the other camp, whose list the player is not on.
  ASSERT_TRUE(SmoothMouseLook::Instance);
  EXPECT_EQ(SmoothMouseLook::Instance->NpcList(),
            red ? &manager->m_BlueNpcList : &manager->m_RedNpcList);
  EXPECT_EQ((red ? manager->m_RedNpcList : manager->m_BlueNpcList).front(), manager->Player);
}

INSTANTIATE_TEST_SUITE_P(Camps, TeamMatchStart,
                         ::testing::Values(StartCase{PVPCamp::RED, "PVPPoint01"},
                                           StartCase{PVPCamp::BLUE, "PVPPoint02"}),
                         [](const auto& info) { return std::string(info.param.group); });

// The numbers of points per camp, a message that must be logged and the group where the player
// ends up.
struct ShortMapCase {
  int red, blue;
  const char* logged;
  const char* playerGroup;
};

class TeamMatchShortMap : public TeamMatch, public ::testing::WithParamInterface<ShortMapCase> {};

// A map short of spawn points still plays: a camp without points takes the other camp's, and a
// map without any takes its path points; each gap is logged.
TEST_P(TeamMatchShortMap, StillSpawnsEveryone) {
  const ShortMapCase c = GetParam();
  Map(c.red, c.blue);
  StartMatch(PVPCamp::RED);
  ASSERT_TRUE(manager->Player);
  // The player is red, so with no red points it has to stand on the first point of the group that
  // filled the gap.
  EXPECT_TRUE(Near(manager->Player->position(), PointOf(c.playerGroup, 0)));
  EXPECT_TRUE(log().Contains(c.logged));
  Step();
  EXPECT_EQ(manager->NpcList.size(), 9u);
}

// First only red lacks points, then both camps do. The second row looks for the message about the
// blue group, to show that its gap is logged too.
INSTANTIATE_TEST_SUITE_P(
    Gaps, TeamMatchShortMap,
    ::testing::Values(ShortMapCase{0, 3, "no spawn points in PVPPoint01", "PVPPoint02"},
                      ShortMapCase{0, 0, "no spawn points in PVPPoint02", "PathPoint"}));

TEST_F(TeamMatch, TheFirstTeamMatchIsMarkedOnlyOnce) {
  Map(2, 2);
  StartMatch(PVPCamp::RED);
  EXPECT_TRUE(manager->isFirstPlay);
  EXPECT_EQ(store().GetInt("FirstPvp", 0), 1);
  // The mark is kept in the store, so a manager made later finds it there and no longer counts as
  // the first.
  auto second = NpcManager::Create<PvpNpcManager>();
  EXPECT_FALSE(second->isFirstPlay);
}

TEST_F(TeamMatch, TheAimAssistLetsGoOfAReplacedManagersList) {
  Map(2, 2);
  StartMatch(PVPCamp::RED);
  // The newer manager takes over the aim assist while the fixture still holds the first one. The
  // player is red, so the list is the blue one.
  auto next = NpcManager::Create<PvpNpcManager>();
  ASSERT_TRUE(SmoothMouseLook::Instance);
  EXPECT_EQ(SmoothMouseLook::Instance->NpcList(), &next->m_BlueNpcList);
  // The aim assist holds a plain pointer to the list. It has to be cleared when the manager goes,
  // or it would point into freed memory.
  next.reset();
  EXPECT_EQ(SmoothMouseLook::Instance->NpcList(), nullptr);
}

TEST_F(TeamMatch, EveryBotComesOnTheFirstFrameRedFirstReusingPointsInTurn) {
  Map(3, 5);
  StartMatch(PVPCamp::RED);
  EXPECT_TRUE(manager->NpcList.empty()) << "no bot before the first frame";
  Step();
  ASSERT_EQ(manager->NpcList.size(), 9u);
  ASSERT_EQ(manager->m_RedNpcInfoDic.size(), 4u);
  ASSERT_EQ(manager->m_BlueNpcInfoDic.size(), 5u);
  // The player took red point 0: the red bots go to 1, 2, 0, 1; the blue ones to 0..4.
  const int redPoints[] = {1, 2, 0, 1};
  // The roster pairs each bot's record with its body. Red has four entries because the player's
  // record is kept apart in m_PlayerInfo.
  for (int i = 0; i < 4; ++i) {
    const auto& [info, bot] = manager->m_RedNpcInfoDic[i];
    ASSERT_TRUE(bot);
    EXPECT_EQ(bot->GetComponent<Npc>()->NpcName(), info->Name);
    EXPECT_EQ(bot->GetComponent<Npc>()->CurCamp(), NpcCamp::Terrorist);
    EXPECT_TRUE(Near(bot->position(), PointOf("PVPPoint01", redPoints[i]), 0.6f)) << i;
  }
  for (int i = 0; i < 5; ++i) {
    const auto& [info, bot] = manager->m_BlueNpcInfoDic[i];
    ASSERT_TRUE(bot);
    EXPECT_EQ(bot->GetComponent<Npc>()->CurCamp(), NpcCamp::Police);
  }
  EXPECT_EQ(manager->NpcList.front()->NpcName(), manager->m_RedNpcInfoDic[0].first->Name)
      << "red first";
  // The camp lists hold everyone who can be a target, so the player is on one, while NpcList holds
  // only bots.
  EXPECT_EQ(manager->m_RedNpcList.size(), 5u) << "four bots and the player";
  EXPECT_EQ(manager->m_BlueNpcList.size(), 5u);
}

TEST_F(TeamMatch, RadarMarksEnemiesByCamp) {
  auto marks = std::make_shared<std::vector<bool>>();
  // Added before the match starts, so that no mark is missed; the second element of each payload
  // tells whether the bot is an enemy.
  HxFramework::MVC::ViewDispatcher::Instance().AddEventListener(
      0, HxFramework::Handler([marks](const engine::Payload& p) {
        const auto& list = engine::PayloadCast<std::vector<engine::Payload>>(p);
        marks->push_back(engine::PayloadCast<bool>(list.at(1)));
      }));
  Map(5, 5);
  StartMatch(PVPCamp::BLUE);
  Step();
  // The player is blue and red bots come first: five enemies, then four of its own camp.
  EXPECT_EQ(*marks, (std::vector<bool>{true, true, true, true, true, false, false, false, false}));
}

TEST_F(TeamMatch, KillsScoreForTheKillersCampAndCountOnTheRoster) {
  Map(5, 5);
  // Three minutes need 45 points, so the few kills below cannot end the match.
  StartMatch(PVPCamp::RED, 3);
  const auto& blueBot = manager->m_BlueNpcInfoDic[0].first;
  const auto& redBot = manager->m_RedNpcInfoDic[1].first;
  const auto& mate = manager->m_BlueNpcInfoDic[1].first;
  const auto& player = manager->m_PlayerInfo;
  // The scores are the running totals after the row, not the change it makes, so the rows depend
  // on their order.
  struct Case {
    std::string killer, victim;
    int red, blue;
  };
  const std::vector<Case> cases = {
      {blueBot->Name, redBot->Name, 0, 1},  // a blue bot kills a red one
      {playerName, blueBot->Name, 1, 1},    // the player scores for red
      {blueBot->Name, playerName, 1, 2},    // the player is killed
      {"Nobody", "Noone", 1, 2},            // names of nobody change nothing
      {blueBot->Name, mate->Name, 1, 3},    // one camp's walk stops at its first match
  };
  for (const Case& c : cases) {
    manager->KillRecord(c.killer, c.victim, false);
    EXPECT_EQ(manager->RedScore(), c.red) << c.killer << " -> " << c.victim;
    EXPECT_EQ(manager->BlueScore(), c.blue) << c.killer << " -> " << c.victim;
  }
  // From rows one, three and five.
  EXPECT_EQ(blueBot->KillNumber(), 3);
  EXPECT_EQ(redBot->DieNumber(), 1);
  EXPECT_EQ(player->KillNumber(), 1);
  EXPECT_EQ(player->DieNumber(), 1);
  EXPECT_EQ(blueBot->DieNumber(), 1);
  // In the last row the killer is entry 0 and the victim entry 1 of the same camp. The walk ends
  // at entry 0, so the kill is counted but the death is not.
  EXPECT_EQ(mate->DieNumber(), 0);
}

TEST_F(TeamMatch, TheWinningScoreEndsTheMatchOnceForTheScoringCamp) {
  auto results = std::make_shared<std::vector<bool>>();
  Map(5, 5);
  StartMatch(PVPCamp::BLUE);
  HxFramework::ECS::GameDispatcher::Instance().AddEventListener(
      0, HxFramework::Handler([results](const engine::Payload& p) {
        results->push_back(engine::PayloadCast<bool>(p));
      }));
  const std::string red = manager->m_RedNpcInfoDic[0].first->Name;
  const std::string blue = manager->m_BlueNpcInfoDic[0].first->Name;
  // One minute sets the winning score to 15, so the last of these kills decides the match.
  for (int i = 0; i < 15; ++i) manager->KillRecord(red, blue, false);
  EXPECT_EQ(*results, std::vector<bool>{false}) << "red won against a blue player";
  EXPECT_TRUE(manager->IsGameOver);
  EXPECT_TRUE(GameManager::Instance().IsGameOver());
  // A kill after the end still raises the score to 16, but must not send a second result.
  manager->KillRecord(red, blue, false);
  EXPECT_EQ(manager->RedScore(), 16) << "a late kill still shows";
  EXPECT_EQ(results->size(), 1u);
}

TEST_F(TeamMatch, BotAimFollowsTheScore) {
  Map(2, 2);
  StartMatch(PVPCamp::RED, 3);
  struct Case {
    float saved;
    int red, blue;
    float expected;
  };
  // The player's camp is red. A lead of 5:0 gives 0.8 * 0.9 * 0.65 = 0.468 and trailing 0:5 gives
  // 0.972, while a level score leaves only the factor 0.9. The row with 0.05 shows the lower
  // limit: it stays as it is, where 0.9 alone would already make it 0.045.
  for (const Case& c :
       {Case{0.8f, 5, 0, 0.8f * 0.9f * 0.65f}, Case{0.8f, 0, 5, 0.8f * 0.9f * 1.35f},
        Case{0.05f, 14, 0, 0.05f}, Case{1.0f, 3, 3, 0.9f}}) {
    // Set anew for each row, so that no row builds on the result of the one before.
    AIConfig::SetPvpShootDeviation(c.saved);
    manager->SetRedScore(c.red);
    manager->SetBlueScore(c.blue);
    manager->FirstPlayChangeDeviation();
    EXPECT_NEAR(AIConfig::ShootDeviation(), c.expected, 1e-5f) << c.red << ":" << c.blue;
  }
}

TEST_F(TeamMatch, ADeadBotComesBackAtItsCampsNextPointInTheFrameItsDeathEnds) {
  Map(5, 5);
  StartMatch(PVPCamp::RED);
  Step();
  // A reference, so the new body shows up in it when the manager replaces it; the old one is kept
  // in the copy below.
  auto& entry = manager->m_BlueNpcInfoDic[2];
  const Ref<Transform> first = entry.second;
  const Ref<Npc> npc = first->GetComponent<Npc>();
  const int nextPoint = manager->m_BlueCreatNum;
  Step(static_cast<int>(2.5f / engine::Runtime::frameTime()));  // past the spawn invincibility
  npc->Hit(playerName, "AKMS", 10000, false, {1, 0, 0}, {});
  ASSERT_EQ(npc->GetActionManager().CurActionLabel(), ActionEnum::Die);
  // Ends in the very frame the entry changes, or after 600 frames if it does not, in which case
  // the next check fails.
  for (int frame = 0; frame < 600 && entry.second == first; ++frame) Step();
  ASSERT_NE(entry.second, first) << "respawned";
  ASSERT_TRUE(entry.second);
  EXPECT_EQ(entry.second->GetComponent<Npc>()->NpcName(), entry.first->Name);
  EXPECT_TRUE(Near(entry.second->position(), PointOf("PVPPoint02", nextPoint), 0.6f));
  // The counts are already right in the respawn frame: the dead bot left the lists as the new one
  // joined them.
  EXPECT_EQ(manager->NpcList.size(), 9u);
  EXPECT_EQ(manager->m_BlueNpcList.size(), 5u);
  // At least one and not exactly one, since the bots are fighting all this time and may kill it as
  // well.
  EXPECT_GE(entry.first->DieNumber(), 1);
  Step();
  EXPECT_FALSE(first) << "the dead body is gone";
}

TEST_F(TeamMatch, ThePlayerRevivesAtItsCampsNextPointThreeSecondsAfterDying) {
  Map(3, 3);
  StartMatch(PVPCamp::BLUE, 3);
  Step();
  FPSPlayer& player = *FPSPlayer::Instance;
  // Clears what the start of the match left behind, so that the checks after the revive see the
  // window opened again and not the first opening.
  player.isReviveOver = true;
  GameHud::SetText(*hud, "TxtSwitchWeaponTime", "");
  // With three points, the player took 0 and the four blue bots 1, 2, 0 and 1, so this is 2. The
  // revive uses it and the counter wraps to 0.
  const int nextPoint = manager->m_BlueCreatNum;
  const float diedAt = engine::Time::time();
  player.ApplyDamage(Vector3{0, 0, 1}, manager->m_RedNpcInfoDic[0].first->Name, "AKMS", 100000,
                     false);
  ASSERT_LT(player.hitPoints(), 1.0f);
  // The revive ring, full at the death, runs down on the HUD and goes at the revive.
  std::vector<float> ring;
  // The limit of 5 seconds keeps the test from hanging if the revive does not come.
  while (player.hitPoints() < 1.0f && engine::Time::time() - diedAt < 5.0f) {
    Step();
    if (GameHud::Shown(*hud, "ImgReviveTime"))
      ring.push_back(GameHud::Fill(*hud, "ImgReviveValue"));
  }
  ASSERT_GE(ring.size(), 3u);
  EXPECT_NEAR(engine::Time::time() - diedAt, 3.0f, 0.1f);
  EXPECT_TRUE(Near(player.transform().position(), PointOf("PVPPoint02", nextPoint), 0.3f));
  EXPECT_EQ(manager->m_BlueCreatNum, (nextPoint + 1) % 3);
  EXPECT_NEAR(ring.front(), 1.0f, 0.01f);
  // Samples are taken once per frame, so the middle one belongs to half the wait; a fill of 0.5
  // there means the ring runs down evenly.
  EXPECT_NEAR(ring[ring.size() / 2], 0.5f, 0.05f);
  EXPECT_FALSE(GameHud::Shown(*hud, "ImgReviveTime"));
  EXPECT_EQ(SwitchTime(), "00:10") << "the weapon-switch window opens again";
  EXPECT_TRUE(GameHud::Shown(*hud, "ImgSwitchWeapon"));
  EXPECT_FALSE(player.isReviveOver);
  EXPECT_EQ(manager->m_PlayerInfo->DieNumber(), 1);

  // Three seconds untouchable, then it fights on and can be hurt again.
  const float full = player.hitPoints();
  const float revivedAt = engine::Time::time();
  const std::string enemy = manager->m_RedNpcInfoDic[0].first->Name;
  player.ApplyDamage(Vector3{0, 0, 1}, enemy, "AKMS", 50, false);
  EXPECT_EQ(player.hitPoints(), full);
  while (engine::Time::time() - revivedAt < 3.1f) Step();
  // Taken again after the wait, so the last check compares against the value just before the
  // second hit.
  const float before = player.hitPoints();
  player.ApplyDamage(Vector3{0, 0, 1}, enemy, "AKMS", 50, false);
  EXPECT_LT(player.hitPoints(), before);
}

TEST_F(TeamMatch, TheSwitchWindowCountsDownOncePerSecondOfGameTime) {
  Map(2, 2);
  StartMatch(PVPCamp::RED);
  const float start = engine::Time::time();
  std::vector<std::string> shown{SwitchTime()};
  // Stops half a second after the third change, so a frame more or less does not alter the result.
  while (engine::Time::time() - start < 3.5f) {
    Step();
    // Keeps only changes of the text; a skipped second or a jump back would show in the list.
    if (SwitchTime() != shown.back()) shown.push_back(SwitchTime());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"00:10", "00:09", "00:08", "00:07"}));
}

// The decision table with the mode's default weights, for the rows whose outcome is fixed.
TEST_F(TeamMatch, FinishedMovesAndReloadsLeadOnAsTheTableSays) {
  Map(2, 2);
  StartMatch(PVPCamp::RED);
  Step();
  const Ref<Npc> npc = manager->NpcList.front();
  ActionManager& actions = npc->GetActionManager();
  struct Case {
    ActionEnum finished;
    bool target;
    // The actions allowed to follow. Where two are listed the choice between them may vary, so
    // either one passes.
    std::vector<ActionEnum> next;
  };
  const std::vector<Case> cases = {
      {ActionEnum::MoveToHidePoint, false, {ActionEnum::RandonMove}},
      {ActionEnum::HoldGrenadeMoveToHidePoint, false, {ActionEnum::RandonMove}},
      {ActionEnum::Reload, true, {ActionEnum::MoveRunShoot}},
      {ActionEnum::ThrowGrenades, true, {ActionEnum::MoveRunShoot}},
      {ActionEnum::Idle, false, {ActionEnum::MoveToHidePoint, ActionEnum::RandonMove}},
      {ActionEnum::Shoot, false, {ActionEnum::MoveToHidePoint, ActionEnum::RandonMove}},
  };
  const Ref<Transform> enemy = manager->m_BlueNpcList.front();
  for (const Case& c : cases) {
    // Puts the bot into the action and marks it finished further down, so that the next frame step
    // has to choose a successor without the action being played out.
    actions.ExcuteNewState(c.finished);
    if (c.target) {
      npc->AppointAtkTarget(enemy);
    } else {
      // The target stays on the bot from row to row, so it has to be taken away for the rows
      // without one.
      npc->AppointAtkTarget({});
    }
    std::dynamic_pointer_cast<Hx::AI::ActionBase<ActionEnum>>(actions.CurAction())
        ->SetIsFinished(true);
    // Called for this one bot instead of stepping a frame, so no other part of the game can change
    // its action before the check.
    manager->FrameFunAction(npc);
    const ActionEnum now = actions.CurActionLabel();
    EXPECT_NE(std::find(c.next.begin(), c.next.end(), now), c.next.end())
        << static_cast<int>(c.finished) << " led to " << static_cast<int>(now);
  }
}

}  // namespace
