/*
 * Plays real zombie matches on a small built scene and checks the spawning, the countdown's draw
 * of two bots, the counters, the kill records, the player's infection and revival, the end of the
 * match and what follows a finished bot action. The fixture lays the ground, StartMatch starts the
 * mode, and Step moves it on frame by frame. StartMatch alone leaves only the player standing, so
 * a test that needs bots has to Step first. Events are caught by listeners added before the moment
 * they watch, and the rest is read straight from the manager's lists and the HUD.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ModeMatchFixture.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Payload.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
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
#include "match/ZombieNpcManager.h"
#include "npc/AIConfig.h"
#include "npc/ActionManager.h"
#include "npc/Npc.h"
#include "npc/ZombieNpc.h"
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

using engine::Payload;
using engine::PayloadCast;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// Every payload one view id was raised with.
struct Raised {
  std::vector<Payload> payloads;

  void Listen(int id) {
    // The handler captures this, so a Raised must stay where it is after Listen: a copy or a moved
    // object would get no further payloads. Listening before StartMatch also catches what is
    // raised while the match starts.
    HxFramework::MVC::ViewDispatcher::Instance().AddEventListener(
        id, HxFramework::Handler([this](const Payload& p) { payloads.push_back(p); }));
  }
  std::vector<int> Ints() const {
    std::vector<int> values;
    // Only for ids raised with an int, such as the two counters; the values keep the order in
    // which they were raised.
    for (const Payload& p : payloads) values.push_back(PayloadCast<int>(p));
    return values;
  }
};

// A flat walled floor with six path points far apart, the game roots and a HUD; StartMatch
// begins a zombie match on it the way the zombie panel does.
class ZombieMatch : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    SceneObject::Create("HxGameApplication")->AddComponent<HxGameApplication>();
    SceneObject::Create("Root")->AddComponent<HxFramework::MVC::HxMVCApplication>();
    auto floor = SceneObject::Create("Floor");
    floor->SetLayer(31);
    // The box is one unit thick and centred half a unit down, so its top lies at y = 0, the height
    // of the path points. It reaches 40 units each way, which leaves the points at 30 well inside
    // the edge.
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<engine::BoxCollider>()->size = {80, 1, 80};
    // The mesh is built from what stands in the scene, so the floor has to come first. gtest skips
    // the test body after a fatal failure in SetUp, so no test runs without a mesh.
    ASSERT_TRUE(engine::NavMesh::BuildFromScene());
    auto path = SceneObject::Create("PathPoint");
    for (const Vector3& p : {Vector3{-30, 0, -30}, Vector3{30, 0, -30}, Vector3{-30, 0, 30},
                             Vector3{30, 0, 30}, Vector3{0, 0, -30}, Vector3{0, 0, 30}}) {
      auto child = SceneObject::Create("P");
      child->transform().SetParent(path->transform());
      // Set after parenting, so the point ends at p whatever parenting does to the child's
      // position.
      child->transform().SetPosition(p);
    }
    playerName = QM01::PlayerModelProxy::Instance().PlayerModel().CurName();
  }

  // Camp, minutes and mode are set and the HUD is open before the LevelManager is added, and the
  // manager is fetched only after that. ASSERT_TRUE needs a void function, so the manager reaches
  // the tests as a member and not as a return value.
  void StartMatch(PVPCamp camp = PVPCamp::BLUE, int minutes = 3) {
    QM01::PVPInfoModel::SetCurPvpCamp(camp);
    QM01::PVPInfoModel::SetPvpGameMin(minutes);
    auto& info = QM01::GameInfoProxy::Instance();
    info.GameMode = GameMode::Zombie;
    info.GameModeToZombieAndCreateZombie();
    hud = GameHud::Open();
    SceneObject::Create("LevelManager")->AddComponent<LevelManager>();
    // GameManager hands out a more general type; the cast gives null if the mode had set up
    // another kind of manager, and the assertion below catches that.
    manager = std::dynamic_pointer_cast<ZombieNpcManager>(GameManager::Instance().NpcManager());
    ASSERT_TRUE(manager);
  }

  // Frames until the countdown has drawn its two bots.
  void RunPastCountdown() {
    while (manager->ZombieCountDown() > 0.0f) Step();
  }

  // Frames until the drawn bots stand as zombies and the counters show it.
  void RunUntilConverted() {
    // Waits on the counter and not on the list, because the counter follows in the manager's frame
    // step. The limit of 60 frames turns a conversion that never comes into a failed check instead
    // of an endless loop.
    for (int frame = 0; frame < 60 && manager->RedNum() < 2; ++frame) Step();
  }

  std::vector<bool> GameOverResults() const { return *results_; }
  void ListenGameOver() {
    // The handler keeps its own share of the list instead of capturing this, so an event raised
    // after the fixture is gone still writes to a living vector. Id 0 belongs to the game
    // dispatcher here and has nothing to do with the view id 0 that the radar test listens to.
    const auto results = results_;
    HxFramework::ECS::GameDispatcher::Instance().AddEventListener(
        0, HxFramework::Handler(
               [results](const Payload& p) { results->push_back(PayloadCast<bool>(p)); }));
  }

  // Puts the bot into the action and marks it finished at once, without playing it. Nothing
  // follows by itself: the caller runs FrameFunAction next to see where the finished action leads.
  static void Finish(Npc& npc, ActionEnum label) {
    npc.GetActionManager().ExcuteNewState(label);
    std::dynamic_pointer_cast<Hx::AI::ActionBase<ActionEnum>>(npc.GetActionManager().CurAction())
        ->SetIsFinished(true);
  }

  std::shared_ptr<ZombieNpcManager> manager;
  // Whether the HUD shows the countdown to the zombies, and its text.
  bool CountdownShown() const {
    // Reads the active flag of the text's parent, the node that is switched on and off together
    // with the countdown.
    return hud->Widget("TxtZombieCountDown")->parent()->gameObject().activeSelf();
  }
  std::string AttackBonus() const { return GameHud::Text(*hud, "TxtZombieAtkValue"); }

  Ref<QM05::GamePanel> hud;
  std::string playerName;

 private:
  std::shared_ptr<std::vector<bool>> results_ = std::make_shared<std::vector<bool>>();
};

// With the developer switch on, figures stand on the zombie and then the human spawn points, and
// the match neither counts down nor sends anyone.
TEST_F(ZombieMatch, TheTestMapSwitchMarksBothSpawnListsAndSendsNoBot) {
  // Made before StartMatch and kept as a local for the whole test, so the switch is already on
  // when the match sets itself up.
  const TestMapSwitchOn testMap;
  StartMatch();
  const float countdown = manager->ZombieCountDown();
  Step(60);
  EXPECT_EQ(manager->NpcList.size(), 0u);
  // Compared exactly, since even one counted frame would change the value.
  EXPECT_EQ(manager->ZombieCountDown(), countdown);
  // The figures are missing from the manager's own NpcList, so the whole scene is searched for
  // them. One figure per point means the total equals the sum of both lists.
  EXPECT_EQ(engine::FindObjectsOfType<Npc>().size(),
            manager->m_RedCreatePointList.size() + manager->m_BlueCreatePointList.size());
}

TEST_F(ZombieMatch, EveryoneStartsHumanWithThePlayerFirstAndTheAimOnTheZombies) {
  Raised weaponPanel;
  weaponPanel.Listen(31);
  Raised radar;
  radar.Listen(0);
  // Set before the match starts, because the check further down expects ShootDeviation to give
  // this zombie value as soon as StartMatch returns.
  AIConfig::SetZombieShootDeviation(1.25f);
  StartMatch();
  ASSERT_TRUE(manager->Player);
  EXPECT_EQ(manager->Player->gameObject().name, "FPS Player");
  ASSERT_EQ(weaponPanel.payloads.size(), 1u);
  EXPECT_TRUE(PayloadCast<bool>(weaponPanel.payloads[0]));
  EXPECT_FLOAT_EQ(AIConfig::ShootDeviation(), 1.25f);
  ASSERT_TRUE(SmoothMouseLook::Instance);
  // Addresses are compared: the aim holds the manager's own list and not a copy, so it sees
  // zombies that join later without being told.
  EXPECT_EQ(SmoothMouseLook::Instance->NpcList(), &manager->m_RedNpcList);
  EXPECT_EQ(manager->m_BlueNpcInfoDic.size(), 9u) << "both camps of the roster are human";
  EXPECT_TRUE(manager->m_RedNpcInfoDic.empty());
  ASSERT_EQ(manager->m_BlueNpcList.size(), 1u);

  Step();
  // The bots get their bodies in the first frame step. One player and nine roster entries make ten
  // humans, while NpcList leaves the player out and holds nine.
  ASSERT_EQ(manager->m_BlueNpcList.size(), 10u);
  EXPECT_EQ(manager->m_BlueNpcList.front(), manager->Player);
  EXPECT_TRUE(manager->m_RedNpcList.empty());
  ASSERT_EQ(manager->NpcList.size(), 9u);
  for (const auto& [info, body] : manager->m_BlueNpcInfoDic) {
    ASSERT_TRUE(body) << info->Name;
    const Ref<Npc> npc = body->GetComponent<Npc>();
    EXPECT_EQ(npc->NpcName(), info->Name);
    EXPECT_EQ(npc->CurCamp(), NpcCamp::Police) << "terrorist bodies fight as humans too";
    for (const auto& collider :
         body->gameObject().GetComponentsInChildren<engine::Collider>(true)) {
      if (collider->gameObject().CompareTag("Flesh")) {
        EXPECT_EQ(collider->gameObject().layer(), 29) << info->Name << " is on the human layer";
      }
    }
  }
  // One radar event comes per bot. Its payload is itself a list, and the second element is the
  // flag that would mark the bot as an enemy.
  ASSERT_EQ(radar.payloads.size(), 9u);
  for (const Payload& p : radar.payloads) {
    EXPECT_FALSE(PayloadCast<bool>(PayloadCast<std::vector<Payload>>(p).at(1)))
        << "a blue player's humans are friends";
  }
}

// Each seed gives its own draw, so the rules below have to hold whichever two bots the generator
// picks.
class ZombieDraw : public ZombieMatch, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(ZombieDraw, TwoDifferentBotsAreInfectedNeverThePlayerAndOnlyTheirDeathsCount) {
  // Seeded before the match starts, so that everything random in it follows from the test's
  // parameter.
  engine::Random::InitState(GetParam());
  StartMatch();
  Step();
  EXPECT_TRUE(CountdownShown());
  EXPECT_TRUE(GameHud::Text(*hud, "TxtZombieCountDown").ends_with(":8"));
  RunPastCountdown();
  // The loop can end only on a whole frame, which is why the time is compared with a tolerance.
  EXPECT_NEAR(engine::Time::time(), 8.0f, 0.05f);
  EXPECT_FALSE(CountdownShown());
  std::vector<int> infected;
  // Walks by index because the position matters: the player stands at index 0. An entry without an
  // Npc component gives a null npc, so that is tested before the action is read.
  for (std::size_t i = 0; i < manager->m_BlueNpcList.size(); ++i) {
    const Ref<Npc> npc = manager->m_BlueNpcList[i]->GetComponent<Npc>();
    if (npc && npc->GetActionManager().CurActionLabel() == ActionEnum::Infected)
      infected.push_back(static_cast<int>(i));
  }
  ASSERT_EQ(infected.size(), 2u);
  EXPECT_GE(infected[0], 1) << "index 0 is the player";
  EXPECT_FALSE(FPSPlayer::Instance->isInfected);
  // The drawn bots are still in the human map while they play Infected, so summing over that map
  // alone finds both deaths.
  int deaths = 0, kills = 0;
  for (const auto& [info, body] : manager->m_BlueNpcInfoDic) {
    deaths += info->DieNumber();
    kills += info->KillNumber();
  }
  EXPECT_EQ(deaths, 2);
  EXPECT_EQ(kills, 0) << "the countdown's infections have no killer";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ZombieDraw, ::testing::Values(1u, 7u, 42u, 2026u));

TEST_F(ZombieMatch, TheCountersReadZeroAndTenUntilTheDrawnBotsHaveTurned) {
  Raised red, blue;
  red.Listen(4);
  blue.Listen(5);
  StartMatch();
  RunPastCountdown();
  // The first step counts before it spawns the bots; after that only changes are announced.
  EXPECT_EQ(red.Ints(), std::vector<int>{0});
  EXPECT_EQ(blue.Ints(), (std::vector<int>{1, 10}));
  std::vector<Vector3> standing;
  // The places are noted while the bots still play Infected, because conversion gives each of them
  // a new body and the human one can no longer be asked.
  for (const Ref<Transform>& human : manager->m_BlueNpcList) {
    const Ref<Npc> npc = human->GetComponent<Npc>();
    if (npc && npc->GetActionManager().CurActionLabel() == ActionEnum::Infected)
      standing.push_back(human->position());
  }
  ASSERT_EQ(standing.size(), 2u);

  RunUntilConverted();
  // Only changes are announced, so 0 to 2 and 10 to 8 show that both bots turned between two
  // counts. Turning in separate frames would add a 1 and a 9.
  EXPECT_EQ(red.Ints(), (std::vector<int>{0, 2}));
  EXPECT_EQ(blue.Ints(), (std::vector<int>{1, 10, 8}));
  ASSERT_EQ(manager->m_RedNpcList.size(), 2u);
  EXPECT_EQ(manager->m_RedNpcInfoDic.size(), 2u);
  EXPECT_EQ(manager->m_BlueNpcInfoDic.size(), 7u);
  EXPECT_EQ(manager->NpcList.size(), 9u);
  for (std::size_t i = 0; i < 2; ++i) {
    const Ref<Transform> zombie = manager->m_RedNpcList[i];
    ASSERT_TRUE(zombie->GetComponent<ZombieNpc>());
    EXPECT_EQ(zombie->GetComponent<ZombieNpc>()->NpcName(),
              manager->m_RedNpcInfoDic[i].first->Name);
    // The zombies need not rise in the order the bots were noted, so each is measured against the
    // nearer of the two places.
    const float nearest = std::min(Vector3::Distance(zombie->position(), standing[0]),
                                   Vector3::Distance(zombie->position(), standing[1]));
    EXPECT_LT(nearest, 0.5f) << "rises where it stood";
    ASSERT_TRUE(zombie->Find("ZombieBirth"));
    EXPECT_TRUE(zombie->Find("ZombieBirth")->gameObject().activeSelf());
  }
  EXPECT_EQ(AttackBonus(), "0%") << "two zombies give no bonus";
}

TEST_F(ZombieMatch, TheAttackBonusGrowsWithEveryZombieBeyondTwo) {
  StartMatch();
  Step();
  struct Case {
    int zombies;
    int percent;
  };
  // The bonus is 50 percent for each zombie beyond two and never below zero: 6 gives (6 - 2) * 50
  // = 200, and 1 gives 0. Neighbouring cases differ, because setting the count it already has
  // would leave the text empty.
  for (const Case& c : {Case{6, 200}, Case{3, 50}, Case{2, 0}, Case{1, 0}, Case{10, 400}}) {
    GameHud::SetText(*hud, "TxtZombieAtkValue", "");
    manager->SetRedNum(c.zombies);
    EXPECT_EQ(AttackBonus(), std::to_string(c.percent) + "%") << c.zombies;
    EXPECT_EQ(manager->AtkUp() * 50, c.percent);
  }
  GameHud::SetText(*hud, "TxtZombieAtkValue", "");
  manager->SetRedNum(10);
  EXPECT_EQ(AttackBonus(), "") << "an unchanged count changes nothing";
}

struct KillCase {
  PVPCamp camp;
  // What the player's one kill adds to the kill number: 1 on the human side, 3 on the zombie side.
  // The worth follows the killer's camp, as the victim is a zombie entry in both cases.
  int playerKillWorth;
};

class ZombieKills : public ZombieMatch, public ::testing::WithParamInterface<KillCase> {};

TEST_P(ZombieKills, EachSideCountsItsOwnKillsAndABiteIsWorthThree) {
  StartMatch(GetParam().camp);
  // Two roster entries turned: the first two of the human map.
  for (int i = 0; i < 2; ++i) {
    // The pair is copied before it is erased from the front. After both rounds the zombie map
    // holds the former first and second entries, and the human map starts with the former third.
    manager->m_RedNpcInfoDic.push_back(manager->m_BlueNpcInfoDic.front());
    manager->m_BlueNpcInfoDic.erase(manager->m_BlueNpcInfoDic.begin());
  }
  const auto zombie = manager->m_RedNpcInfoDic[0].first;
  const auto otherZombie = manager->m_RedNpcInfoDic[1].first;
  const auto human = manager->m_BlueNpcInfoDic[0].first;
  const auto bitten = manager->m_BlueNpcInfoDic[1].first;
  const auto drawn = manager->m_BlueNpcInfoDic[2].first;
  const auto& player = manager->m_PlayerInfo;
  struct Kill {
    std::string killer, victim;
  };
  // The same zombie bites twice, a bot and then the player, which makes 2 * 3 = 6. An empty killer
  // gives the victim a death and nobody a kill, and a pair of unknown names must leave the numbers
  // as they are.
  for (const Kill& k : std::vector<Kill>{{human->Name, zombie->Name},   // a human shoots a zombie
                                         {zombie->Name, bitten->Name},  // a bite
                                         {"", drawn->Name},             // the countdown's infection
                                         {playerName, otherZombie->Name},  // the player kills
                                         {zombie->Name, playerName},       // the player is bitten
                                         {"Nobody", "Noone"}}) {
    manager->KillRecord(k.killer, k.victim, false);
  }
  EXPECT_EQ(human->KillNumber(), 1);
  EXPECT_EQ(zombie->DieNumber(), 1);
  EXPECT_EQ(zombie->KillNumber(), 6) << "two bites";
  EXPECT_EQ(bitten->DieNumber(), 1);
  EXPECT_EQ(drawn->DieNumber(), 1);
  EXPECT_EQ(drawn->KillNumber(), 0);
  EXPECT_EQ(otherZombie->DieNumber(), 1);
  EXPECT_EQ(player->KillNumber(), GetParam().playerKillWorth);
  EXPECT_EQ(player->DieNumber(), 1);
}

INSTANTIATE_TEST_SUITE_P(Camps, ZombieKills,
                         ::testing::Values(KillCase{PVPCamp::BLUE, 1}, KillCase{PVPCamp::RED, 3}),
                         [](const auto& info) {
                           // gtest allows only letters, digits and underscores in these suffixes,
                           // so the camp's enum name is used.
                           return std::string(engine::EnumNames<PVPCamp>::Name(info.param.camp));
                         });

TEST_F(ZombieMatch, AnInfectedPlayerRevivesAsAZombieOnceOnTheZombieSide) {
  StartMatch();
  Step();
  FPSPlayer& player = *FPSPlayer::Instance;
  // The player changes lists inside this call: ten humans become nine before any frame runs. The
  // RedNum counter follows only at the next Step.
  player.Infected();
  EXPECT_EQ(manager->m_BlueNpcList.size(), 9u);
  ASSERT_EQ(manager->m_RedNpcList.size(), 1u);
  EXPECT_EQ(manager->m_RedNpcList.front(), manager->Player);
  EXPECT_EQ(SmoothMouseLook::Instance->NpcList(), &manager->m_BlueNpcList)
      << "the infected player's aim looks for humans";
  Step();
  EXPECT_EQ(manager->RedNum(), 1);

  // Taken after the infection, so the comparison further down measures only the death that
  // follows.
  const int deathsBefore = manager->m_PlayerInfo->DieNumber();
  const float diedAt = engine::Time::time();
  player.ApplyDamage(Vector3{0, 0, 1}, manager->m_BlueNpcInfoDic[0].first->Name, "AKMS", 100000,
                     false);
  ASSERT_LT(player.hitPoints(), 1.0f);
  Step();
  EXPECT_TRUE(GameHud::Shown(*hud, "ImgReviveTime"));
  EXPECT_NEAR(GameHud::Fill(*hud, "ImgReviveValue"), 1.0f, 0.01f);
  while (player.hitPoints() < 1.0f && engine::Time::time() - diedAt < 5.0f) Step();
  // The wait is three seconds from the death. The loop above gives up after five, so a revive that
  // never comes fails here instead of hanging the test.
  EXPECT_NEAR(engine::Time::time() - diedAt, 3.0f, 0.1f);
  EXPECT_TRUE(player.isInfected);
  EXPECT_FALSE(GameHud::Shown(*hud, "ImgReviveTime"));
  EXPECT_EQ(manager->m_PlayerInfo->DieNumber(), deathsBefore + 1);
  Step();
  // Counts the entries instead of looking for one, because a revive that added the player again
  // would still pass a plain search.
  EXPECT_EQ(std::count(manager->m_RedNpcList.begin(), manager->m_RedNpcList.end(), manager->Player),
            1);
  EXPECT_EQ(manager->RedNum(), 1) << "the revive does not add a zombie";
  EXPECT_EQ(manager->m_BlueNpcList.size(), 9u);
}

TEST_F(ZombieMatch, TheMatchIsLostTheFrameTheLastHumanIsBitten) {
  StartMatch();
  ListenGameOver();
  Step();
  for (const auto& [info, body] : manager->m_BlueNpcInfoDic)
    body->GetComponent<Npc>()->Infected("");
  for (int frame = 0; frame < 60 && manager->m_BlueNpcList.size() > 1; ++frame) Step();
  ASSERT_EQ(manager->m_BlueNpcList.size(), 1u) << "only the player is human";
  // One more frame gives the manager the chance to end the match and the counter time to reach
  // nine; with one human left no result may come.
  Step();
  EXPECT_TRUE(GameOverResults().empty());
  EXPECT_EQ(manager->RedNum(), 9);

  FPSPlayer::Instance->Infected();
  EXPECT_TRUE(GameOverResults().empty()) << "the manager decides at its frame step";
  Step();
  EXPECT_EQ(GameOverResults(), std::vector<bool>{false});
  EXPECT_TRUE(manager->IsGameOver);
  EXPECT_TRUE(GameManager::Instance().IsGameOver());
  // Remaining time shows that the loss came from the empty human list and not from the clock.
  EXPECT_GT(GameManager::Instance().m_GameEntity->GameTime(), 0) << "time was left";
  // Runs the frame step once more by hand on the finished match; a second result would show up in
  // the list.
  manager->FrameFun();
  EXPECT_EQ(GameOverResults().size(), 1u) << "the match ends once";
}

TEST_F(ZombieMatch, TheClockWinsTheMatchEvenForAnInfectedPlayer) {
  Raised winTip;
  winTip.Listen(26);
  StartMatch();
  ListenGameOver();
  RunPastCountdown();
  RunUntilConverted();
  FPSPlayer::Instance->Infected();
  // Cuts the remaining time down so the match need not run its three minutes. The loop below still
  // has a limit, so a clock that stands still fails the assertion after it.
  GameManager::Instance().m_GameEntity->SetGameTime(2);
  for (int frame = 0; frame < 300 && !GameManager::Instance().IsGameOver(); ++frame) Step();
  ASSERT_TRUE(GameManager::Instance().IsGameOver());
  EXPECT_FALSE(manager->m_BlueNpcList.empty()) << "humans remain";
  // True although the player is a zombie by now: the result goes by the humans who are left, not
  // by the player's own side.
  EXPECT_EQ(GameOverResults(), std::vector<bool>{true});
  ASSERT_EQ(winTip.payloads.size(), 1u);
  EXPECT_TRUE(PayloadCast<bool>(winTip.payloads[0]));
}

// The rows of both tables whose outcome is fixed.
TEST_F(ZombieMatch, FinishedActionsLeadOnAsTheSidesTablesSay) {
  StartMatch();
  Step();
  const Ref<Npc> human = manager->NpcList.front();
  const Ref<Transform> point = manager->m_RedCreatePointList[0];
  // CreateZombie writes the new body into the matching entry of the zombie map, so the entry has
  // to be there first. It is only copied, and the human map keeps its own.
  manager->m_RedNpcInfoDic.push_back(manager->m_BlueNpcInfoDic.back());
  const auto zombieInfo = manager->m_RedNpcInfoDic.back().first;
  const Ref<ZombieNpc> zombie = manager->CreateZombie(zombieInfo->Name, point, zombieInfo);
  ASSERT_TRUE(zombie);
  EXPECT_EQ(zombie->NpcName(), zombieInfo->Name);
  EXPECT_EQ(manager->m_RedNpcInfoDic.back().second, Ref<Transform>(zombie->transform()));
  EXPECT_EQ(zombie->GetActionManager().CurActionLabel(), ActionEnum::Idle);

  const Ref<Transform> prey = manager->m_BlueNpcList[1];
  const Ref<Transform> farAway = manager->m_BlueNpcList[2];
  // Twenty units from the zombie's point is out of reach, so a finished MoveToEnemy leads to
  // another one. The prey is put one unit away before each of its own cases.
  farAway->SetPosition(point->position() + Vector3{20, 0, 0});
  const Ref<Transform> zombieSelf(zombie->transform());
  // The action in before runs ahead of the finished one because an Escape depends on what it
  // interrupted: for a human, Escape after Shoot leads to Reload, and Escape after Reload leads to
  // Idle.
  struct Case {
    Ref<Npc> npc;
    ActionEnum before;
    ActionEnum finished;
    Ref<Transform> target;
    ActionEnum next;
  };
  const std::vector<Case> cases = {
      {human, ActionEnum::Idle, ActionEnum::Idle, {}, ActionEnum::MoveToHidePoint},
      {human, ActionEnum::Idle, ActionEnum::SquatIdle, {}, ActionEnum::MoveToHidePoint},
      {human, ActionEnum::Idle, ActionEnum::FindPlayer, {}, ActionEnum::Shoot},
      {human, ActionEnum::Idle, ActionEnum::Reload, zombieSelf, ActionEnum::Shoot},
      {human, ActionEnum::Idle, ActionEnum::ThrowGrenades, {}, ActionEnum::MoveToHidePoint},
      {human, ActionEnum::Idle, ActionEnum::Shoot, {}, ActionEnum::MoveToHidePoint},
      {human, ActionEnum::Reload, ActionEnum::Escape, {}, ActionEnum::Idle},
      {human, ActionEnum::Shoot, ActionEnum::Escape, {}, ActionEnum::Reload},
      {zombie, ActionEnum::Idle, ActionEnum::Idle, {}, ActionEnum::Idle},
      {zombie, ActionEnum::Idle, ActionEnum::ZombieAtk, {}, ActionEnum::Idle},
      {zombie, ActionEnum::Idle, ActionEnum::ZombieAtk, prey, ActionEnum::MoveToEnemy},
      {zombie, ActionEnum::Idle, ActionEnum::MoveToEnemy, farAway, ActionEnum::MoveToEnemy},
      {zombie, ActionEnum::Idle, ActionEnum::Escape, prey, ActionEnum::ZombieAtk},
  };
  for (const Case& c : cases) {
    if (c.target == prey) prey->SetPosition(zombieSelf->position() + Vector3{1, 0, 0});
    c.npc->GetActionManager().ExcuteNewState(c.before);
    Finish(*c.npc, c.finished);
    // Set for every case, also to no target, so that the target of an earlier row cannot decide a
    // later one.
    c.npc->AppointAtkTarget(c.target);
    manager->FrameFunAction(c.npc);
    EXPECT_EQ(c.npc->GetActionManager().CurActionLabel(), c.next)
        << c.npc->NpcName() << ": " << engine::EnumNames<ActionEnum>::Name(c.finished) << " led to "
        << engine::EnumNames<ActionEnum>::Name(c.npc->GetActionManager().CurActionLabel());
  }

  // A dead zombie leaves both lists and comes back at the next zombie point with a new body.
  const int nextPoint = manager->m_RedCreatNum;
  Finish(*zombie, ActionEnum::Die);
  manager->FrameFunAction(zombie);
  EXPECT_EQ(std::find(manager->NpcList.begin(), manager->NpcList.end(), zombie),
            manager->NpcList.end());
  EXPECT_EQ(std::find(manager->m_RedNpcList.begin(), manager->m_RedNpcList.end(), zombieSelf),
            manager->m_RedNpcList.end());
  // The zombie's roster entry stays with an empty body, and the next Step fills it again. A human
  // loses the entry itself, which leaves nothing to refill.
  EXPECT_FALSE(manager->m_RedNpcInfoDic.back().second);
  Step();
  // The Ref still names the old body and turns false once that object is destroyed, so this tells
  // a new body from a reused one.
  EXPECT_FALSE(zombieSelf) << "the dead body is gone";
  const Ref<Transform> reborn = manager->m_RedNpcInfoDic.back().second;
  ASSERT_TRUE(reborn);
  EXPECT_LT(Vector3::Distance(
                reborn->position(),
                manager->m_RedCreatePointList[static_cast<std::size_t>(nextPoint)]->position()),
            0.6f);

  // A dead human leaves both lists with its roster entry and is never created again.
  const Ref<Transform> humanSelf(human->transform());
  const std::size_t humanEntries = manager->m_BlueNpcInfoDic.size();
  Finish(*human, ActionEnum::Die);
  manager->FrameFunAction(human);
  EXPECT_EQ(std::find(manager->NpcList.begin(), manager->NpcList.end(), human),
            manager->NpcList.end());
  EXPECT_EQ(std::find(manager->m_BlueNpcList.begin(), manager->m_BlueNpcList.end(), humanSelf),
            manager->m_BlueNpcList.end());
  EXPECT_EQ(manager->m_BlueNpcInfoDic.size(), humanEntries - 1);
  const std::size_t humansBefore = manager->m_BlueNpcList.size();
  // Two frames, one more than the zombie needed to return, so a human that came back in the same
  // way would be seen.
  Step();
  Step();
  EXPECT_FALSE(humanSelf) << "the dead body is gone";
  EXPECT_EQ(manager->m_BlueNpcList.size(), humansBefore) << "no human rises in its place";
}

}  // namespace
