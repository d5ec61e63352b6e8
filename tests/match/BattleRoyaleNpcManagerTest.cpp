/*
 * Plays battle royale matches on a small map and checks the manager from the flight to the win or
 * loss. RoyaleMap must come before StartRoyale, which sets the length and map, builds the scene
 * and runs one frame. After that a test steps frames, or sets the manager's timers and calls one
 * of its methods directly to isolate a single rule. Results are read from the manager's public
 * state, from the messages caught by Listen and from the HUD. Parameterised suites cover loot,
 * poison, revives and hunters, where the same steps run with different numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ModeMatchFixture.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Runtime.h"
#include "framework/ViewInteractionDispacher.h"
#include "framework/ui/ZRCommonUIData.h"
#include "match/BattleRoyaleNpcManager.h"
#include "match/Prop.h"
#include "npc/AIConfig.h"
#include "player/body/FPSPlayer.h"
#include "player/body/PlayerEntity.h"

namespace {

using engine::Payload;
using engine::PayloadCast;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// Message numbers handed to Listen. The first carries a text such as "49/50", the second a list
// with the killer at 0, the victim at 1 and the weapon at 3.
constexpr int kRefreshPveKillNum = 6;
constexpr int kAddKillTips = 7;

// A plane flying east along z = 0 from the west edge, over 24 landing points in two rows either
// side of its line.
class RoyaleMatch : public ModeMatch<BattleRoyaleNpcManager> {
 protected:
  void RoyaleMap(int points = 24) {
    std::vector<Vector3> at;
    // Integer division pairs the points: 4 and 5 both get x = -33 + 3 * 2 = -27, the even one at z
    // = -6 and the odd one at z = 6. With 24 points the last pair lies at x = 0.
    for (int i = 0; i < points; ++i)
      at.push_back({-33.0f + 3.0f * (i / 2), 0, i % 2 ? 6.0f : -6.0f});
    Points("PathPoint", at);
    Points("PlanePoint", {{-38, 30, 0}}, 90.0f);
  }

  void StartRoyale(int minutes = 1, int mapId = 1) {
    // The length and the map have to be set before StartScene, since the poison's starting radius
    // and its shrink time are derived from them. The single step at the end counts as match time,
    // which the poison test adds back.
    QM01::PVPInfoModel::SetPvpGameMin(minutes);
    QM01::PlayerModelProxy::Instance().PlayerModel().SetCurVORXMapId(mapId);
    auto& info = QM01::GameInfoProxy::Instance();
    info.GameMode = GameMode::BattleGrounds;
    info.PVPInfo = std::make_shared<QM01::PVPInfoModel>();
    info.PVPInfo->CreateCamp(10);
    StartScene();
    Step();
    ASSERT_TRUE(manager);
  }

  // The revive offer's callbacks, answered by the test as the continue panel would.
  std::shared_ptr<std::vector<PanelHideCallBack<bool>>> ListenForOffers() {
    // The handler holds its own share of the vector, so it stays valid even if the caller lets go
    // of it. Calling a stored callback with true takes the revive, with false refuses it.
    auto offers = std::make_shared<std::vector<PanelHideCallBack<bool>>>();
    HxFramework::MVC::ViewInteractionDispacher::Instance().AddEventListener(
        BattleRoyaleNpcManager::kOpenResurrectionGamePanel,
        HxFramework::Handler([offers](const Payload& p) {
          const auto data = std::dynamic_pointer_cast<ZRCommonUIData<Payload, bool>>(
              PayloadCast<std::shared_ptr<engine::PanelData>>(p));
          ASSERT_TRUE(data);
          offers->push_back(data->OnPanelHideCallBack);
        }));
    return offers;
  }

  // Lands one bot on the floor at a point, off the plane, its agent on the mesh.
  Npc& Landed(std::size_t index, Vector3 at) {
    Npc& npc = *manager->NpcList.at(index);
    // The two flags together mean that the bot has left the plane and is down. The agent is
    // enabled only after the body stands at the point, and is then warped there so that both agree
    // on the place.
    npc.isLanding = false;
    npc.StartFalling = true;
    npc.transform().SetPosition(at);
    npc.m_NavMeshAgent->SetEnabled(true);
    npc.m_NavMeshAgent->Warp(at);
    return npc;
  }

  static std::string Text(const Payload& p) { return PayloadCast<std::string>(p); }

  void KillPlayer() {
    // The death goes through the ordinary damage path, so the manager reacts to it as in play and
    // isPlayerRevive is set as soon as the call returns.
    FPSPlayer::Instance->ApplyDamage(Vector3::zero(), "", "Poison", 10000, false);
  }
};

TEST_F(RoyaleMatch, EveryoneBoardsThePlaneAndTheBotsLandEachAtAPointOfItsOwn) {
  RoyaleMap();
  // Both listeners are attached before the start, because the messages they count are sent while
  // the match is being set up.
  const auto survivors = Listen(kRefreshPveKillNum);
  const auto marks = Listen(0);
  StartRoyale();
  ASSERT_EQ(manager->NpcList.size(), 19u);
  ASSERT_EQ(manager->m_NpcList.size(), 20u);
  EXPECT_EQ(manager->m_NpcList.front(), manager->Player);
  EXPECT_EQ(manager->LandingNum, 0);
  EXPECT_EQ(marks->size(), 19u);
  ASSERT_FALSE(survivors->empty());
  // The 19 bots and the player make 20 real fighters. The other 30 are virtual opponents, counted
  // in AICount and without a body in the map.
  EXPECT_EQ(Text(survivors->back()), "50/50");
  std::set<const Transform*> taken;
  for (const Ref<Npc>& npc : manager->NpcList) {
    ASSERT_TRUE(npc->FallPoint);
    EXPECT_TRUE(taken.insert(npc->FallPoint.get()).second) << "two bots share a landing point";
    EXPECT_TRUE(npc->isLanding);
    EXPECT_EQ(npc->MaxHp(), 300);
    EXPECT_EQ(npc->CurCamp(), NpcCamp::None);
    EXPECT_LT(Flat(npc->transform().position(), manager->Plane->position()), 0.5f)
        << "a bot rides the plane until it jumps";
  }
  ASSERT_TRUE(manager->PlayerFallPoint);
  EXPECT_FALSE(taken.count(manager->PlayerFallPoint.get()));
  // The player's point and the 19 bots' points are taken out of the 24, which leaves 4 in
  // PlayerCreatePointList.
  EXPECT_EQ(manager->PlayerCreatePointList.size() + 1 + 19, 24u);
  EXPECT_TRUE(FPSPlayer::Instance->isLanding);
  EXPECT_FALSE(FPSPlayer::Instance->StartFalling);
  EXPECT_EQ(manager->CurPlayerSwitchWeaponTime(), 10);
}

TEST_F(RoyaleMatch, EachBotJumpsAsThePlanePassesItsPointAndThePlaneGoesAfterAMinute) {
  RoyaleMap();
  StartRoyale(3);
  // Nine seconds are ample: at 10 units a second the plane needs 3.8 s to get from x = -38 to the
  // last points at x = 0.
  for (int frame = 0; frame < 60 * 9; ++frame) {
    Step();
    const Ref<Transform> plane = manager->Plane;
    ASSERT_TRUE(plane);
    for (const Ref<Npc>& npc : manager->NpcList) {
      // The signed distance along the flight line: positive while the point is still ahead,
      // negative once it is passed. The plane flies level, so its height above the point drops
      // out.
      const float ahead =
          Vector3::Dot(plane->forward(), npc->FallPoint->position() - plane->position());
      // A frame's flight is 1/6 of a unit: the jump comes the frame the point falls behind.
      if (ahead > 0.2f) {
        EXPECT_FALSE(npc->StartFalling);
      } else if (ahead < -0.2f) {
        EXPECT_TRUE(npc->StartFalling);
      }
    }
  }
  EXPECT_TRUE(FPSPlayer::Instance->StartFalling) << "dropped at the last free point";
  // With the 9 s above this makes 61 s of flight, just past the minute after which the plane is
  // removed.
  Step(60 * 52);
  EXPECT_FALSE(manager->Plane);
  EXPECT_FALSE(engine::SceneObject::Find("Plane(Clone)") || engine::SceneObject::Find("Plane"));
}

// The plane going makes the player's jump, loot and all; the match ending only drops everyone.
TEST_F(RoyaleMatch, ThePlaneGoingOrTheMatchEndingDropsEveryoneStillAboard) {
  for (const bool byGameOver : {false, true}) {
    SCOPED_TRACE(byGameOver ? "game over" : "plane removed");
    // The loop needs a fresh match on each pass. Tearing down first closes the fixture that gtest
    // has already set up, and gtest's own teardown then closes the one from the last pass, so the
    // calls stay paired.
    TearDown();
    SetUp();
    RoyaleMap();
    StartRoyale();
    if (byGameOver) {
      manager->GameOver(true);
    } else {
      // Less than one frame of about 0.017 s, so the next step runs the time out while everyone is
      // still aboard.
      manager->PlaneTime = 0.01f;
      Step();
    }
    for (const Ref<Npc>& npc : manager->NpcList) EXPECT_TRUE(npc->StartFalling);
    EXPECT_TRUE(FPSPlayer::Instance->StartFalling);
    // Loot is checked both in the manager's list and in the scene, so a prop that was created but
    // not listed would show up as well.
    EXPECT_EQ(manager->PropList.empty(), byGameOver);
    EXPECT_EQ(engine::FindObjectsOfType<Prop>().empty(), byGameOver);
    EXPECT_FALSE(GameHud::Shown(*hud, "BtnBrollyHop"));
    EXPECT_EQ(GameHud::Shown(*hud, "EfAirflow"), !byGameOver)
        << "the free fall shows only in a match";
  }
}

TEST_F(RoyaleMatch, TheHudHidesTheControlsInThePlaneAndShowsTheFallUntilTheLanding) {
  RoyaleMap();
  StartRoyale();
  // The flags stand for the jump button, the free fall effect and the normal game controls, in
  // that order. At each stage of the descent checked below at most one of them is on.
  const auto shown = [this] {
    return std::vector<bool>{GameHud::Shown(*hud, "BtnBrollyHop"),
                             GameHud::Shown(*hud, "EfAirflow"), GameHud::Shown(*hud, "GameUI")};
  };
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
  // The jump button comes up a moment into the flight.
  Step(60 * 3);
  ASSERT_EQ(shown(), (std::vector<bool>{true, false, false}));
  manager->PlayerBrollyHop();
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  Step(60 * 20);
  ASSERT_FALSE(FPSPlayer::Instance->isLanding) << "landed";
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
}

// Bots left without a body (here for want of landing points) leave the survivors, so the last
// bot that came still wins the match by dying.
TEST_F(RoyaleMatch, BotsThatNeverCameLeaveTheSurvivorsAndTheMatchCanStillBeWon) {
  RoyaleMap(12);
  const auto survivors = Listen(kRefreshPveKillNum);
  StartRoyale(3);
  ASSERT_EQ(manager->NpcList.size(), 12u);
  EXPECT_EQ(manager->NpcInfoList.size(), 12u);
  ASSERT_FALSE(survivors->empty());
  // The 12 bots that found a point, the player and 30 virtual opponents make 43. The 7 bots
  // without a point are already taken off.
  EXPECT_EQ(Text(survivors->back()), "43/50");
  // A copy, so that the loop does not depend on what KillRecord does to the manager's own list
  // while it runs.
  const std::vector<std::shared_ptr<QM01::PVPAIInfo>> bots = manager->NpcInfoList;
  for (const auto& bot : bots) manager->KillRecord(playerName, bot->Name, false);
  EXPECT_TRUE(manager->IsGameOver);
  EXPECT_TRUE(manager->IsWin());
}

TEST_F(RoyaleMatch, TheJumpButtonDropsThePlayerAheadAndLaysLootOnEveryFreePointOnce) {
  RoyaleMap();
  StartRoyale();
  const Ref<Transform> fallPoint = manager->PlayerFallPoint;
  // The points the loot must avoid: the player's and those of the 19 bots, 20 in all. They are
  // gathered before the jump, as the jump is what lays the loot.
  std::set<const Transform*> taken{fallPoint.get()};
  for (const Ref<Npc>& npc : manager->NpcList) taken.insert(npc->FallPoint.get());
  manager->PlayerBrollyHop();
  EXPECT_TRUE(FPSPlayer::Instance->StartFalling);
  EXPECT_EQ(FPSPlayer::Instance->FallPoint, fallPoint);
  ASSERT_FALSE(manager->PropList.empty());
  std::set<const Transform*> looted;
  for (const Ref<Prop>& prop : manager->PropList) {
    const Ref<Transform> point = prop->transform().parent();
    ASSERT_TRUE(point);
    EXPECT_FALSE(taken.count(point.get())) << "loot on a taken landing point";
    EXPECT_NEAR(Flat(prop->transform().position(), point->position()), 2.0f, 1e-3f);
    looted.insert(point.get());
  }
  // 24 points less the 20 taken ones leaves 4, and each of those must hold at least one prop.
  EXPECT_EQ(looted.size(), 24u - taken.size());
  const std::size_t laid = manager->PropList.size();
  manager->PlayerBrollyHop();
  EXPECT_EQ(manager->PropList.size(), laid) << "a second press lays nothing more";
}

// The offsets are measured along z from the point, in the order in which the items are laid. An
// empty list means that nothing may be laid.
struct LootCase {
  int count;
  float pointHeight;
  std::vector<float> zOffsets;
};

class RoyaleLoot : public RoyaleMatch, public ::testing::WithParamInterface<LootCase> {};

// One item 2 units north of the point, two north and south; ground more than 1 unit below the
// point is out of the ray's reach.
TEST_P(RoyaleLoot, LiesAroundThePointOnGroundWithinReach) {
  RoyaleMap();
  StartRoyale();
  manager->PropList.clear();
  auto point = engine::SceneObject::Create("Spot");
  point->transform().SetPosition({10, GetParam().pointHeight, 20});
  // With a count of 2 the items belong at z = 22 and z = 18, on the floor at y = 0 and not at the
  // point's own height. From 0.9 up the ray still meets the floor, but from 1.5 it ends half a
  // unit above it and no prop is made.
  manager->CreateProp(Ref<Transform>(point->transform()), GetParam().count);
  ASSERT_EQ(manager->PropList.size(), GetParam().zOffsets.size());
  for (std::size_t i = 0; i < manager->PropList.size(); ++i) {
    const Vector3 at = manager->PropList[i]->transform().position();
    EXPECT_NEAR(at.x, 10.0f, 1e-3f);
    EXPECT_NEAR(at.z, 20.0f + GetParam().zOffsets[i], 1e-3f);
    EXPECT_NEAR(at.y, 0.0f, 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RoyaleLoot,
                         ::testing::Values(LootCase{1, 0.0f, {2.0f}},
                                           LootCase{2, 0.0f, {2.0f, -2.0f}},
                                           LootCase{2, 0.9f, {2.0f, -2.0f}}, LootCase{2, 1.5f, {}},
                                           LootCase{0, 0.0f, {}}));

// The shrink time does not equal the match length: 1, 2, 3 and 5 minutes give 60, 90, 120 and 180
// seconds. Among the maps tried, only map 3 starts from 350 instead of 250.
struct PoisonCase {
  int minutes;
  int mapId;
  float maxRadius;
  float gameTime;
};

class RoyalePoison : public RoyaleMatch, public ::testing::WithParamInterface<PoisonCase> {};

TEST_P(RoyalePoison, ShrinksFromItsMapsRadiusOverTheMatchToAFloorOfTwenty) {
  RoyaleMap();
  StartRoyale(GetParam().minutes, GetParam().mapId);
  EXPECT_FLOAT_EQ(manager->MaxPoisonRadius, GetParam().maxRadius);
  EXPECT_FLOAT_EQ(manager->GameTime, GetParam().gameTime);
  ASSERT_TRUE(manager->Poison);
  EXPECT_EQ(manager->Poison->position(), Vector3(0, -50, 0));
  // Only the circle is measured: the bots landing side by side must not end the match early,
  // neither by killing the player (the revive offer stops the clock) nor by killing each other.
  ASSERT_TRUE(FPSPlayer::Instance);
  FPSPlayer::Instance->SetInvincibleTime(1e6f);
  for (const Ref<Npc>& npc : manager->NpcList) npc->isInvincible = true;
  // Long frames: the shrink is linear in the frame time, and a match's worth of short ones is slow.
  engine::Runtime::SetFrameTime(0.25f);
  const float start = engine::Time::time();
  // Eighty frames of a quarter second are 20 s. In the one-minute case the circle is then about
  // 250 * (1 - 20 / 60) = 167 units wide in radius, and in the three-minute case about 350 * (1 -
  // 20 / 120) = 292.
  Step(4 * 20);
  // The clock is first read after StartRoyale's own frame, which has already shrunk the circle for
  // 1/60 s, so that frame is added back.
  const float elapsed = engine::Time::time() - start + 1.0f / 60.0f;
  const float expected = GetParam().maxRadius * (1.0f - elapsed / GetParam().gameTime);
  EXPECT_NEAR(manager->CurPoisonRadius(), expected, 0.5f);
  // The visible circle is scaled with the radius: 50 units of radius are a scale of 1 in x, while
  // the height stays fixed at 5.
  EXPECT_NEAR(manager->Poison->localScale().x, manager->CurPoisonRadius() / 50.0f, 1e-3f);
  EXPECT_FLOAT_EQ(manager->Poison->localScale().y, 5.0f);
  // Another 200 s goes past the longest shrink time of 180 s, so each case has to be resting on
  // the floor value by now.
  Step(4 * 200);
  EXPECT_FLOAT_EQ(manager->CurPoisonRadius(), 20.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoyalePoison,
                         ::testing::Values(PoisonCase{1, 1, 250, 60}, PoisonCase{2, 2, 250, 90},
                                           PoisonCase{3, 3, 350, 120}, PoisonCase{5, 4, 250, 180}));

TEST_F(RoyaleMatch, ThePoisonHurtsThoseOutsideOnceASecondBotsTwoAndThePlayerSeven) {
  RoyaleMap();
  StartRoyale(3);
  manager->SetCurPoisonRadius(20.0f);
  // The shrink per second is the maximum radius divided by GameTime, so a huge value all but
  // freezes the circle at the 20 just set.
  manager->GameTime = 1e9f;
  Npc& outside = Landed(0, {30, 0, 30});
  Npc& inside = Landed(1, {5, 0, 5});
  // No helmet to take half of it.
  FPSPlayer::Instance->PlayerEntity()->SetHelmetDurability(0);
  const float playerHp = FPSPlayer::Instance->hitPoints();
  manager->PoisonHitCd = 0.5f;
  // The first pass leaves half a second on the cool-down and must hurt nobody. The second takes
  // that half second away, so exactly one tick falls due.
  for (const bool ticked : {false, true}) {
    outside.transform().SetPosition({30, 0, 30});
    inside.transform().SetPosition({5, 0, 5});
    // The player is put 30 units from the centre on the ground plane, against a radius of 20. The
    // bot outside is about 42 away and the one inside about 7.
    manager->Player->SetPosition({-30, 30, 0});
    manager->PoisonHitCd -= ticked ? 0.5f : 0.0f;
    manager->PoisonReduce();
    if (!ticked) {
      EXPECT_EQ(outside.Hp(), 300) << "no tick before the cool-down runs out";
      continue;
    }
    EXPECT_EQ(outside.Hp(), 298);
    // The mark set by a tick is 1.5, longer than the 1.0 that the cool-down is reset to below.
    EXPECT_FLOAT_EQ(outside.InPoison, 1.5f);
    EXPECT_EQ(inside.Hp(), 300);
    EXPECT_FLOAT_EQ(inside.InPoison, 0.0f);
    EXPECT_FLOAT_EQ(FPSPlayer::Instance->hitPoints(), playerHp - 7.0f);
    EXPECT_FLOAT_EQ(FPSPlayer::Instance->ShowPahtTime, 1.5f);
    EXPECT_FLOAT_EQ(manager->PoisonHitCd, 1.0f);
  }
}

TEST_F(RoyaleMatch, AvoidPointsOutsideTheCircleArePrunedUntilFewerThanSixAreLeft) {
  RoyaleMap();
  StartRoyale(3);
  manager->GameTime = 1e9f;
  // Four points near the middle, the rest far out.
  for (std::size_t i = 0; i < manager->AvoidPointList.size(); ++i) {
    manager->AvoidPointList[i]->SetPosition(i < 4 ? Vector3(2.0f * static_cast<float>(i), 0, 0)
                                                  : Vector3(30, 0, -20.0f + i));
  }
  manager->SetCurPoisonRadius(20.0f);
  // Pruning waits for this cool-down, so zero makes it due in the very next call. The call sets it
  // back to 2.
  manager->MovePointCd = 0.0f;
  manager->PoisonReduce();
  ASSERT_EQ(manager->AvoidPointList.size(), 4u);
  for (const Ref<Transform>& point : manager->AvoidPointList) {
    EXPECT_LE(Flat(point->position(), Vector3::zero()), 10.0f);
  }
  EXPECT_FLOAT_EQ(manager->MovePointCd, 2.0f);
  // One of the four kept points now lies outside as well, yet it has to stay: the pruning works
  // only on a list of six or more.
  manager->AvoidPointList.front()->SetPosition({30, 0, 30});
  manager->MovePointCd = 0.0f;
  manager->PoisonReduce();
  EXPECT_EQ(manager->AvoidPointList.size(), 4u) << "fewer than six are never pruned again";
}

TEST_F(RoyaleMatch, APruneThatEmptiesTheAvoidPointsSendsEveryBotAtThePlayer) {
  RoyaleMap();
  StartRoyale(3);
  manager->GameTime = 1e9f;
  for (const Ref<Transform>& point : manager->AvoidPointList) point->SetPosition({30, 0, 30});
  manager->SetCurPoisonRadius(20.0f);
  manager->MovePointCd = 0.0f;
  manager->PoisonReduce();
  ASSERT_EQ(manager->AvoidPointList.size(), 1u);
  // With no point left inside the circle, the player's own transform becomes the single avoid
  // point, so the list is never left empty for the bots that choose from it.
  EXPECT_EQ(manager->AvoidPointList.front(), manager->Player);
  // The cool-down is set so high that no further pruning comes due within a match.
  EXPECT_GT(manager->MovePointCd, 99999.0f);
}

TEST_F(RoyaleMatch, EveryDeathTakesTwoVirtualOpponentsWithItAFewSecondsLater) {
  RoyaleMap();
  StartRoyale(3);
  // Everyone stays aboard a plane that no longer flies, so no real death mixes in.
  manager->Plane = {};
  // Attached after the start, so the opening "50/50" is not among the messages counted below.
  const auto survivors = Listen(kRefreshPveKillNum);
  const auto feed = Listen(kAddKillTips);
  const std::string victim = manager->NpcInfoList.front()->Name;
  std::set<std::string> roster;
  for (const auto& info : manager->NpcInfoList) roster.insert(info->Name);
  manager->KillRecord(playerName, victim, false);
  ASSERT_EQ(survivors->size(), 1u);
  EXPECT_EQ(Text(survivors->back()), "49/50");
  Step(60 * 2);
  EXPECT_EQ(survivors->size(), 1u) << "no filler kill before 2 s";
  Step(60 * 8);
  ASSERT_EQ(survivors->size(), 3u);
  // The count is the real fighters plus AICount: 19 + 30 after the kill, then 19 + 29 and 19 + 28
  // as the two virtual deaths follow.
  EXPECT_EQ(Text((*survivors)[1]), "48/50");
  EXPECT_EQ(Text((*survivors)[2]), "47/50");
  EXPECT_EQ(manager->AICount, 28);
  // Only the two filler kills reach this feed. The recorded kill itself changes the survivors but
  // adds no line here.
  ASSERT_EQ(feed->size(), 2u);
  for (const Payload& line : *feed) {
    const auto parts = PayloadCast<std::vector<Payload>>(line);
    const std::string killer = Text(parts.at(0));
    EXPECT_TRUE(roster.count(killer) && killer != victim) << "the killer is a living bot";
    EXPECT_FALSE(roster.count(Text(parts.at(1)))) << "the victim is nobody in the map";
    const std::string weapon = Text(parts.at(3));
    EXPECT_TRUE(weapon == "M9" || weapon == "AKMS" || weapon == "AWM") << weapon;
  }
  // The filler kills are credited to bots, so the player keeps just the one real kill.
  EXPECT_EQ(manager->m_PlayerInfo->KillNumber(), 1);
}

TEST_F(RoyaleMatch, FillerKillsStopAtGameOver) {
  RoyaleMap();
  StartRoyale(3);
  const auto feed = Listen(kAddKillTips);
  manager->KillRecord(playerName, manager->NpcInfoList.front()->Name, false);
  manager->GameOver(false);
  // Longer than the 10 s within which both filler kills arrive in the test above, so a kill still
  // pending would have shown up.
  Step(60 * 12);
  EXPECT_TRUE(feed->empty());
  EXPECT_EQ(manager->AICount, 30);
}

TEST_F(RoyaleMatch, TheLastBotsDeathWinsWhateverTheVirtualCountSays) {
  RoyaleMap();
  StartRoyale(3);
  const std::vector<std::shared_ptr<QM01::PVPAIInfo>> bots = manager->NpcInfoList;
  // All bots but the last are recorded as dead, and no frame runs in between. The match must go on
  // while a single real opponent is left.
  for (std::size_t i = 0; i + 1 < bots.size(); ++i) manager->KillRecord("", bots[i]->Name, false);
  EXPECT_FALSE(manager->IsGameOver);
  manager->KillRecord(playerName, bots.back()->Name, false);
  EXPECT_TRUE(manager->IsGameOver);
  EXPECT_TRUE(manager->IsWin());
  EXPECT_EQ(manager->AICount, 30) << "the filler rounds have not run yet";
}

// diesAgain is used only after an accepted offer, since a refusal has already ended the match.
struct ReviveCase {
  bool takeOffer;
  bool diesAgain;
  bool expectOver;
};

class RoyaleRevive : public RoyaleMatch, public ::testing::WithParamInterface<ReviveCase> {};

// The first death offers one revive 2 s later with the game stopped; a refusal or a second death
// loses the match, the second without a new offer.
TEST_P(RoyaleRevive, TheOfferComesOnceTwoSecondsAfterTheFirstDeath) {
  RoyaleMap();
  StartRoyale(3);
  const auto offers = ListenForOffers();
  KillPlayer();
  EXPECT_TRUE(manager->isPlayerRevive);
  // One second after the death there must be no offer yet. The 75 frames that follow bring it to
  // 2.25 s, just past the two-second wait.
  Step(60);
  EXPECT_TRUE(offers->empty());
  Step(75);
  ASSERT_EQ(offers->size(), 1u);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  // Each bot is given the player as its target while the game stands still, so that the check
  // after the revive has something to find cleared.
  for (const Ref<Npc>& npc : manager->NpcList) npc->AppointAtkTarget(manager->Player);
  offers->front()(GetParam().takeOffer);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  if (GetParam().takeOffer) {
    EXPECT_FALSE(manager->IsGameOver);
    EXPECT_FLOAT_EQ(FPSPlayer::Instance->hitPoints(), FPSPlayer::Instance->maximumHitPoints);
    for (const Ref<Npc>& npc : manager->NpcList)
      EXPECT_FALSE(npc->GetAtkTarget()) << "a bot still holds the player from before the death";
  }
  if (GetParam().diesAgain) {
    Step(60 * 4);
    KillPlayer();
    // Three seconds is more than the wait before the first offer, so a second offer would have
    // arrived by now.
    Step(60 * 3);
  }
  EXPECT_EQ(offers->size(), 1u);
  EXPECT_EQ(manager->IsGameOver, GetParam().expectOver);
  if (GetParam().expectOver) {
    EXPECT_FALSE(manager->IsWin());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RoyaleRevive,
                         ::testing::Values(ReviveCase{true, false, false},
                                           ReviveCase{true, true, true},
                                           ReviveCase{false, false, true}));

// The boundaries lie between 11 and 10 bots, where two hunters appear, and between 6 and 5, where
// a third joins.
struct HunterCase {
  std::size_t botsInMap;
  int hunters;
};

class RoyaleHunters : public RoyaleMatch, public ::testing::WithParamInterface<HunterCase> {};

TEST_P(RoyaleHunters, AreSentOnlyOnceTenOrFewerBotsAreLeft) {
  RoyaleMap();
  StartRoyale(3);
  // Only the manager's list is cut, which is enough here because FrameFun is called directly,
  // once, and counts the bots in that list.
  manager->NpcList.resize(GetParam().botsInMap);
  manager->FrameFun();
  int hunting = 0;
  for (const Ref<Npc>& npc : manager->NpcList) {
    if (!npc->IsFindPlayer()) continue;
    ++hunting;
    EXPECT_EQ(npc->GetAtkTarget(), manager->Player);
  }
  EXPECT_EQ(hunting, GetParam().hunters);
  EXPECT_EQ(manager->m_FindPlayerNum, GetParam().hunters);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoyaleHunters,
                         ::testing::Values(HunterCase{19, 0}, HunterCase{11, 0}, HunterCase{10, 2},
                                           HunterCase{6, 2}, HunterCase{5, 3}));

TEST_F(RoyaleMatch, ABotDecidesOnlyOnceDownAndReloadsWaitForTheirCoolDown) {
  RoyaleMap();
  StartRoyale(3);
  Npc& aboard = *manager->NpcList.at(0);
  aboard.GetActionManager().ExcuteNewState(ActionEnum::Idle);
  // A finished action would normally make the bot choose its next one. Marking Idle as finished
  // shows that it is being aboard that holds the decision back.
  std::dynamic_pointer_cast<Hx::AI::ActionBase<ActionEnum>>(aboard.GetActionManager().CurAction())
      ->SetIsFinished(true);
  manager->FrameFunAction(manager->NpcList.at(0));
  EXPECT_EQ(aboard.GetActionManager().CurActionLabel(), ActionEnum::Idle) << "no decision aboard";

  Npc& npc = Landed(1, {0, 0, 0});
  // A bot in the poison heads for cover whatever the roll.
  npc.InPoison = 1.0f;
  ForceDraws({99, 0});
  EXPECT_EQ(Decide(*manager, npc, ActionEnum::Idle), ActionEnum::MoveToHidePoint);
  npc.InPoison = 0.0f;
  ForceDraws({99});
  EXPECT_EQ(Decide(*manager, npc, ActionEnum::Idle), ActionEnum::RandonMove);
  // A hunter without a target keeps looking for the player.
  npc.SetIsFindPlayer(true);
  ForceDraws({99});
  EXPECT_EQ(Decide(*manager, npc, ActionEnum::Reload), ActionEnum::FindPlayer);
  npc.SetIsFindPlayer(false);
  // With a target far off, a roll in the moving reload band reloads only after the cool-down.
  npc.AppointAtkTarget(Ref<Transform>(Landed(2, {30, 0, 30}).transform()));
  npc.ReloadCD = 3.0f;
  // Both decisions get the same draws, so ReloadCD alone makes the difference: at 3 the bot runs
  // and shoots, at 0 it reloads and the cool-down starts again at 6.
  ForceDraws({50, 99});
  EXPECT_EQ(Decide(*manager, npc, ActionEnum::Shoot), ActionEnum::MoveRunShoot);
  npc.ReloadCD = 0.0f;
  ForceDraws({50, 99});
  EXPECT_EQ(Decide(*manager, npc, ActionEnum::Shoot), ActionEnum::MoveReload);
  EXPECT_FLOAT_EQ(npc.ReloadCD, 6.0f);
}

TEST_F(RoyaleMatch, ABotTheLeaderInKillsSoftensEveryBotsAim) {
  RoyaleMap();
  StartRoyale(3);
  AIConfig::SetSoloShootDeviation(1.0f);
  manager->NpcInfoList.front()->SetKillNumber(10);
  manager->FirstPlayChangeDeviation();
  // With a bot on 10 kills, a solo deviation of 1.0 becomes 0.9 * 1.7 = 1.53, a wider spread and
  // so a poorer aim for the bots.
  EXPECT_NEAR(AIConfig::ShootDeviation(), 0.9f * 1.7f, 1e-4f);
  manager->NpcInfoList.front()->SetKillNumber(0);
  AIConfig::SetSoloShootDeviation(0.1f);
  manager->FirstPlayChangeDeviation();
  // With no leader and a small solo deviation of 0.1, the 19 bots set the value: 0.015 * 19 =
  // 0.285.
  EXPECT_NEAR(AIConfig::ShootDeviation(), 0.015f * 19.0f, 1e-4f) << "many bots alive soften it";
}

}  // namespace
