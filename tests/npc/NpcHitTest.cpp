/*
 * Checks what a hit does to an NPC and who is told about it: damage, ignored hits, death, drops,
 * striking back, infection and the end of the match. NpcHits listens on both the view dispatcher
 * and the game dispatcher and turns each event into a string in one list, so a test can compare
 * the order across the two. Hits are direct calls to Hit, and most results are read without
 * stepping a frame, so they must hold as soon as the call returns.
 */
#include <gtest/gtest.h>

#include "NpcFixture.h"
#include "engine/anim/AimIK.h"
#include "engine/anim/Animator.h"
#include "engine/anim/FullBodyBipedIK.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameDispatcher.h"
#include "framework/Handler.h"
#include "framework/ViewDispatcher.h"
#include "match/GameManager.h"
#include "match/SystemEnum.h"
#include "npc/NpcViewEvents.h"
#include "player/body/FPSPlayer.h"
#include "player/weapons/DropWeapon.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"

using engine::Payload;
using engine::Ref;
using engine::Transform;

namespace {

// Every report of the NPC side in arrival order, e.g. "radar", "feed:Hero>Bot0:AWP:head".
class NpcHits : public NpcFixture {
 protected:
  void SetUp() override {
    NpcFixture::SetUp();
    auto& view = HxFramework::MVC::ViewDispatcher::Instance();
    view.AddEventListener(
        NpcViewEvents::RemoveNpcToRader,
        HxFramework::Handler([this](const Payload&) { reports.push_back("radar"); }));
    view.AddEventListener(
        NpcViewEvents::AddKillTips, HxFramework::Handler([this](const Payload& p) {
          // The payload holds attacker, victim, the red flag, weapon and the head flag, in that
          // order. The string puts the weapon first and the colour last, so a head shot by Bot7
          // with an M9 reads "feed:Bot7>Bot0:M9:head:blue".
          auto items = engine::PayloadCast<std::vector<Payload>>(p);
          reports.push_back("feed:" + engine::PayloadCast<std::string>(items[0]) + ">" +
                            engine::PayloadCast<std::string>(items[1]) + ":" +
                            engine::PayloadCast<std::string>(items[3]) +
                            (engine::PayloadCast<bool>(items[4]) ? ":head" : "") +
                            (engine::PayloadCast<bool>(items[2]) ? ":red" : ":blue"));
        }));
    view.AddEventListener(NpcViewEvents::HeadShoot, HxFramework::Handler([this](const Payload&) {
                            reports.push_back("headshot");
                          }));
    // Kill records travel on the other dispatcher, under an integer key, and carry only attacker,
    // victim and the head flag.
    HxFramework::ECS::GameDispatcher::Instance().AddEventListener(
        static_cast<int>(SystemEnum::KillRecord), HxFramework::Handler([this](const Payload& p) {
          auto items = engine::PayloadCast<std::vector<Payload>>(p);
          reports.push_back("record:" + engine::PayloadCast<std::string>(items[0]) + ">" +
                            engine::PayloadCast<std::string>(items[1]) +
                            (engine::PayloadCast<bool>(items[2]) ? ":head" : ""));
        }));
    // Attackers are told apart by name, so a hit signed "Hero" counts as the player's and one
    // signed "Bot7" does not.
    QM01::PlayerModelProxy::Instance().PlayerModel().SetCurName("Hero");
  }
  std::vector<std::string> reports;
};

// held is the type in the player's hands and weapon is the name passed with the hit. They are
// separate because both can affect the clamp; an empty held leaves the player without a weapon.
struct ClampCase {
  std::optional<QM01::WeaponType> held;
  const char* weapon;
  int damage;
  bool head;
  int expectedLoss;
};

class PveClamp : public NpcHits, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(PveClamp, DamageIsClampedByThePlayersWeaponThenHeadShotsDouble) {
  const ClampCase& c = GetParam();
  SetMode(GameMode::PVE);
  // Made for each row, so the row without a held weapon still has a player in the scene.
  MakePlayer({30, 0, 30}, NpcCamp::Police);
  if (c.held) HoldWeapon(*c.held);
  Ref<Npc> npc = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist, NpcWeapon::AKMS, true);
  npc->Hit("Hero", c.weapon, c.damage, c.head, {}, {});
  // Health is not cut off at zero: a loss of 200 leaves -50, so the full damage can still be read
  // from the difference.
  EXPECT_EQ(150 - npc->Hp(), c.expectedLoss);
}

using WT = QM01::WeaponType;
// With a pistol held, 5 is raised to 15, 40 passes and 100 is cut to 75; a head shot doubles
// afterwards, giving 150. Doubling first would give 75. A sniper rifle raises 10 to 30 but leaves
// 200 uncut. The hit's weapon name counts too: Grenade with a pistol held keeps its 1, and
// CROSSBOW with nothing held raises 2 to 30, then 60 for the head.
INSTANTIATE_TEST_SUITE_P(Weapons, PveClamp,
                         ::testing::Values(ClampCase{WT::Pistol, "M1911", 100, false, 75},
                                           ClampCase{WT::Pistol, "M1911", 100, true, 150},
                                           ClampCase{WT::Pistol, "M1911", 5, false, 15},
                                           ClampCase{WT::Pistol, "M1911", 40, false, 40},
                                           ClampCase{WT::Sniper, "AWM", 10, false, 30},
                                           ClampCase{WT::Sniper, "AWM", 200, false, 200},
                                           ClampCase{WT::Assault, "AKMS", 100, false, 60},
                                           ClampCase{WT::Assault, "AKMS", 3, false, 8},
                                           ClampCase{WT::RPG, "BOW", 10, false, 30},
                                           ClampCase{WT::Knife, "M870", 1, false, 3},
                                           ClampCase{WT::Knife, "Dagger", 1, false, 1},
                                           ClampCase{WT::Pistol, "Grenade", 1, false, 1},
                                           ClampCase{std::nullopt, "CROSSBOW", 2, true, 60}));

TEST_F(NpcHits, OutsidePveDamageIsTakenAsItComes) {
  // The same pistol would raise a hit of 5 to 15 in PVE. Here the body shot costs 5 and the head
  // shot 10, so health goes from 150 to 145 and then 135.
  HoldWeapon(QM01::WeaponType::Pistol);
  Ref<Npc> npc = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist);
  npc->Hit("Hero", "M1911", 5, false, {}, {});
  EXPECT_EQ(npc->Hp(), 145);
  npc->Hit("Hero", "M1911", 5, true, {}, {});
  EXPECT_EQ(npc->Hp(), 135);
  EXPECT_TRUE(npc->IsShootTarget);
}

TEST_F(NpcHits, ANegativeHitDoesNotHeal) {
  Ref<Npc> npc = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist);
  npc->Hit("Hero", "AKMS", 50, false, {}, {});
  // Subtracting -40 doubled for the head would bring health from 100 up to 180; it has to stay at
  // 100.
  npc->Hit("Hero", "AKMS", -40, true, {}, {});
  EXPECT_EQ(npc->Hp(), 100);
}

TEST_F(NpcHits, InvulnerableDyingOrFinishedNpcsIgnoreHits) {
  Ref<Npc> spawning =
      Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist, NpcWeapon::AKMS, false, 2.0f);
  spawning->Hit("Hero", "AKMS", 50, false, {}, {});
  EXPECT_EQ(spawning->Hp(), 150);
  // 500 is far more than the 150 health, so the answer must come from the spawn protection, not
  // from the amount.
  EXPECT_FALSE(spawning->CanKill(500, false, "AKMS"));

  Ref<Npc> buffed = Spawn("Npc/Terrorist/1", {3, 0, 0}, NpcCamp::Terrorist);
  // A switch apart from the timed protection: this bot was spawned with no invincible time and
  // must still lose nothing.
  buffed->isInvincible = true;
  buffed->Hit("Hero", "AKMS", 50, false, {}, {});
  EXPECT_EQ(buffed->Hp(), 150);

  Ref<Npc> dying = Spawn("Npc/Terrorist/2", {6, 0, 0}, NpcCamp::Terrorist);
  dying->Hit("Hero", "AKMS", 500, false, {}, {});
  // The killing hit has filled the list, so it is emptied to show that a second hit on the dying
  // bot reports nothing.
  reports.clear();
  dying->Hit("Hero", "AKMS", 50, false, {}, {});
  EXPECT_TRUE(reports.empty());

  Ref<Npc> late = Spawn("Npc/Police/0", {9, 0, 0}, NpcCamp::Police);
  // Comes last because it ends the match for the whole scene, after which the earlier cases would
  // prove nothing.
  GameManager::Instance().GameOver(true);
  late->Hit("Hero", "AKMS", 50, false, {}, {});
  EXPECT_EQ(late->Hp(), 150);
}

TEST_F(NpcHits, DeathRagdollsTheBodyAndReportsTheKillInOrder) {
  Ref<Npc> npc = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist);
  // Taken before the hit so that the aim target can still be asked about after the bot has let go
  // of it.
  Ref<engine::SceneObject> aimTarget(npc->m_IKTarget->gameObject());
  // 100 doubled for the head is 200, more than the 150 health, so one hit kills.
  npc->Hit("Hero", "AWM", 100, true, {0, 0, 1}, {});
  EXPECT_EQ(npc->GetActionManager().CurActionLabel(), ActionEnum::Die);
  EXPECT_FALSE(npc->m_Animator->enabled());
  EXPECT_FALSE(npc->m_AimIK->enabled());
  EXPECT_FALSE(npc->GetComponent<engine::FullBodyBipedIK>()->enabled());
  EXPECT_FALSE(npc->GetComponent<engine::Collider>()->enabled());
  EXPECT_TRUE(npc->Rigidbody()->isKinematic);
  // The ragdoll swaps roles: the root body turns kinematic while each other body below it is
  // released to physics.
  for (const auto& body : npc->GetComponentsInChildren<engine::Rigidbody>(true)) {
    if (body != npc->Rigidbody()) {
      EXPECT_FALSE(body->isKinematic) << body->gameObject().name;
    }
  }
  // The whole list is compared, so an extra, missing or reordered report fails. The radar entry
  // goes first and the head shot event last.
  EXPECT_EQ(reports, (std::vector<std::string>{"radar", "feed:Hero>Bot0:AWP:head:red",
                                               "record:Hero>Bot0:head", "headshot"}));
  // The target goes away with the frame, not inside Hit, so its Ref is empty only after a step.
  Step(1);
  EXPECT_FALSE(aimTarget);
}

TEST_F(NpcHits, OnlyThePlayersHeadShotRaisesTheHeadShotEvent) {
  Ref<Npc> npc = Spawn("Npc/Police/0", {0, 0, 0}, NpcCamp::Police);
  npc->Hit("Bot7", "M9", 200, true, {}, {});
  EXPECT_EQ(reports, (std::vector<std::string>{"radar", "feed:Bot7>Bot0:M9:head:blue",
                                               "record:Bot7>Bot0:head"}));
}

struct DropCase {
  GameMode mode;
  NpcWeapon weapon;
  const char* dropped;  // nullptr: no drop
};

class DeathDrop : public NpcHits, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DeathDrop, ATeamMatchNpcDropsItsGun) {
  const DropCase& c = GetParam();
  SetMode(c.mode);
  // Spawned away from the origin, so a drop left at the default position cannot pass the position
  // check.
  Ref<Npc> npc = Spawn("Npc/Terrorist/0", {2, 0, 3}, NpcCamp::Terrorist, c.weapon);
  npc->Hit("Bot3", "AKMS", 500, false, {}, {});
  Ref<DropWeapon> drop = engine::FindObjectOfType<DropWeapon>();
  // Catches both a missing drop and an unwanted one. In the rows without a drop, the null Ref then
  // ends the test before it is used.
  ASSERT_EQ(static_cast<bool>(drop), c.dropped != nullptr);
  if (!drop) return;
  EXPECT_EQ(drop->WeaponName, c.dropped);
  EXPECT_FALSE(drop->IsInfinite);
  EXPECT_EQ(drop->transform().position(),
            npc->transform().position() + engine::Vector3(0, 0.5f, 0));
}

// The AWM is dropped under the name "AWP", the same name the kill feed uses. In Knife mode nothing
// is dropped even though the bot carries a gun.
INSTANTIATE_TEST_SUITE_P(Modes, DeathDrop,
                         ::testing::Values(DropCase{GameMode::Team, NpcWeapon::AKMS, "AKMS"},
                                           DropCase{GameMode::Team, NpcWeapon::AWM, "AWP"},
                                           DropCase{GameMode::Knife, NpcWeapon::AKMS, nullptr}));

TEST_F(NpcHits, TheBattleRoyaleLeavesALootBox) {
  SetMode(GameMode::BattleGrounds);
  Ref<Npc> npc = Spawn("Npc/Terrorist/0", {4, 0, 2}, NpcCamp::None);
  npc->Hit("Bot3", "AKMS", 500, false, {}, {});
  Ref<engine::SceneObject> box = engine::SceneObject::Find("Box");
  ASSERT_TRUE(box);
  // The box lies exactly at the bot's position, unlike a dropped gun, which starts 0.5 above it.
  EXPECT_EQ(box->transform().position(), npc->transform().position());
}

TEST_F(NpcHits, ABattleRoyaleNpcStrikesBackAtThePlayer) {
  SetMode(GameMode::BattleGrounds);
  MakePlayer({10, 0, 10}, NpcCamp::None);
  Ref<Npc> npc = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::None);
  // The four hits in this test take 10 each and leave 110 of 150, so death never replaces the
  // label being checked.
  npc->Hit("Hero", "AKMS", 10, false, {}, {});
  const ActionEnum label = npc->GetActionManager().CurActionLabel();
  // Either way of shooting back is accepted, because the test does nothing to settle which one is
  // chosen.
  EXPECT_TRUE(label == ActionEnum::SquatShoot || label == ActionEnum::MoveRunShoot);
  EXPECT_EQ(npc->GetAtkTarget(), Ref<Transform>(player->transform()));

  // A bot that already holds a grenade answers by throwing it instead of changing to its gun.
  npc->GetActionManager().ExcuteNewState(ActionEnum::HoldGrenadeMoveToHidePoint);
  npc->Hit("Hero", "AKMS", 10, false, {}, {});
  EXPECT_EQ(npc->GetActionManager().CurActionLabel(), ActionEnum::ThrowGrenades);
  npc->Hit("Hero", "AKMS", 10, false, {}, {});
  EXPECT_EQ(npc->GetActionManager().CurActionLabel(), ActionEnum::ThrowGrenades)
      << "a throw is not interrupted";

  // Idle is a label that a hit would normally replace, so staying in it shows that isLanding held
  // the answer back.
  npc->GetActionManager().ExcuteNewState(ActionEnum::Idle);
  npc->isLanding = true;
  npc->Hit("Hero", "AKMS", 10, false, {}, {});
  EXPECT_EQ(npc->GetActionManager().CurActionLabel(), ActionEnum::Idle)
      << "a parachuting NPC does not turn";
}

// Whatever the mode and weapon, CanKill foresees exactly the hits that kill: the close-up of the
// last kill starts only for a kill that then happens.
TEST_F(NpcHits, CanKillForeseesExactlyTheHitsThatKill) {
  struct Case {
    GameMode mode;
    QM01::WeaponType held;
    const char* weapon;
    int damage;
    bool head;
  };
  // Several rows sit right on the limit: in Team, 75 to the head doubles to 150 and leaves exactly
  // 0, which counts as a kill. The row with -400 must be foreseen as harmless, since negative
  // damage is ignored.
  const std::vector<Case> cases = {
      {GameMode::MountainSnipe, QM01::WeaponType::Sniper, "AWM", 150, false},
      {GameMode::MountainSnipe, QM01::WeaponType::Sniper, "AWM", 100, false},
      {GameMode::MountainSnipe, QM01::WeaponType::Sniper, "AWM", 1, false},
      {GameMode::MountainSnipe, QM01::WeaponType::Pistol, "M9", 150, false},
      {GameMode::PVE, QM01::WeaponType::Sniper, "AWM", 1, false},
      {GameMode::PVE, QM01::WeaponType::Assault, "AKMS", 500, false},
      {GameMode::PVE, QM01::WeaponType::Assault, "AKMS", 500, true},
      {GameMode::PVE, QM01::WeaponType::Assault, "Grenade", 150, false},
      {GameMode::PVE, QM01::WeaponType::Pistol, "M9", 80, true},
      {GameMode::Team, QM01::WeaponType::Assault, "AKMS", 150, false},
      {GameMode::Team, QM01::WeaponType::Assault, "AKMS", 75, true},
      {GameMode::Team, QM01::WeaponType::Assault, "AKMS", -400, true},
  };
  for (const Case& c : cases) {
    SetMode(c.mode);
    // Creates the player in the first round only; later rounds keep that player and replace the
    // weapon it holds.
    HoldWeapon(c.held);
    Ref<Npc> npc = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist);
    // Asked before Hit, because the hit changes the health that the forecast depends on.
    const bool foreseen = npc->CanKill(c.damage, c.head, c.weapon);
    npc->Hit("Hero", c.weapon, c.damage, c.head, {}, {});
    EXPECT_EQ(foreseen, npc->Hp() <= 0)
        << engine::EnumNames<GameMode>::Name(c.mode) << " " << c.weapon << " " << c.damage
        << (c.head ? " head" : "") << " left " << npc->Hp();
    // Removed at once, not at the end of a frame, since no frame is stepped here and the next bot
    // spawns on the same spot.
    engine::DestroyImmediate(Ref<engine::SceneObject>(npc->gameObject()));
  }
}

TEST_F(NpcHits, InfectionTurnsTheNpcAndReportsIt) {
  SetMode(GameMode::Zombie);
  Ref<Npc> npc = Spawn("Npc/Police/0", {0, 0, 0}, NpcCamp::Police);
  npc->Infected("Zed");
  EXPECT_EQ(npc->GetActionManager().CurActionLabel(), ActionEnum::Infected);
  EXPECT_FALSE(npc->m_Animator->enabled());
  EXPECT_FALSE(npc->transform().Find("Bip001")->gameObject().activeSelf());
  // The order differs from a death: the feed and the record come first and the radar entry last.
  // The infecting arm fills the weapon's place in the feed.
  EXPECT_EQ(reports, (std::vector<std::string>{"feed:Zed>Bot0:ZombieArm0:blue", "record:Zed>Bot0",
                                               "radar"}));
}

TEST_F(NpcHits, GameOverStopsOnlyLivingNpcs) {
  Ref<Npc> alive = Spawn("Npc/Police/0", {0, 0, 0}, NpcCamp::Police);
  Ref<Npc> dead = Spawn("Npc/Police/1", {4, 0, 0}, NpcCamp::Police);
  dead->Hit("Hero", "AKMS", 500, false, {}, {});
  // Puts the living bot into a moving, shooting state so that Idle and the stopped agent are
  // visible changes.
  alive->GetActionManager().ExcuteNewState(ActionEnum::MoveRunShoot);
  alive->GameOver();
  dead->GameOver();
  EXPECT_EQ(alive->GetActionManager().CurActionLabel(), ActionEnum::Idle);
  EXPECT_TRUE(alive->IsGameOver());
  EXPECT_TRUE(alive->m_NavMeshAgent->isStopped());
  // A dead bot ignores the call altogether: it keeps Die and does not even note that the match is
  // over.
  EXPECT_EQ(dead->GetActionManager().CurActionLabel(), ActionEnum::Die);
  EXPECT_FALSE(dead->IsGameOver());
}

}  // namespace
