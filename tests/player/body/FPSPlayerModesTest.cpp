/*
 * Puts a spawned player through situations outside ordinary play: the parachute drop, a fall below
 * the map, infection, dropped weapons, cycling guns and the arrow out of the poison circle. Each
 * test sets the player's public state or calls the entry point directly, steps frames, and reads
 * back the body, the weapons or the recorded view events. Tests that read weapons run 120 frames
 * after spawning before they act, so the first weapon is in hand by then.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "ContentDir.h"
#include "engine/anim/Animator.h"
#include "engine/core/Payload.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "match/GameManager.h"
#include "player/PlayerFixture.h"
#include "player/PlayerViewEvents.h"
#include "player/body/FPSPlayer.h"
#include "player/body/PlayerCharacter.h"
#include "player/weapons/DropWeapon.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/GameInfoProxy.h"

using engine::Ref;
using engine::Vector3;

namespace {

class FPSPlayerModes : public PlayerFixture {
 protected:
  // Leaves spawning to the tests, since the arrow test needs a start position of its own.
  void SetUp() override {
    PlayerFixture::SetUp();
    // The drop models and their materials.
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(FPS_CONTENT_DIR) / "Resources";
    for (const char* folder : {"Weapon3D", "Npc"})
      fs::copy(shipped / folder, tempDir() / "Resources" / folder,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }

  // Looks only at the animator's Parachute layer, found by name, so what the other layers play
  // does not matter.
  bool BodyInParachuteState(const char* state) {
    Ref<engine::Animator> body = player().GetComponentInChildren<PlayerCharacter>()->anim();
    return body->GetCurrentAnimatorStateInfo(body->GetLayerIndex("Parachute")).IsName(state);
  }

  Ref<engine::Transform> Point(Vector3 at, const std::string& name) {
    Ref<engine::SceneObject> obj = engine::SceneObject::Create(name);
    obj->transform().SetPosition(at);
    return Ref<engine::Transform>(obj->transform());
  }
};

TEST_F(FPSPlayerModes, TheDropFallsOpensTheParachuteAndStartsTheGameOnLanding) {
  SpawnPlayer();
  Ref<engine::Transform> plane = Point({0.0f, 60.0f, 0.0f}, "Plane");
  player().Plane = plane;
  // Stays true from the flight until touchdown, which is why the loop below uses it as its end
  // condition.
  player().isLanding = true;
  Step(60);
  EXPECT_LT(Vector3::Distance(player().transform().position(), plane->position()), 0.5f)
      << "rides the plane until the jump";
  EXPECT_FALSE(GameManager::Instance().IsGameStart());

  Ref<engine::Transform> fallPoint = Point({12.0f, 0.0f, 8.0f}, "FallPoint");
  player().BrollyHopStart(fallPoint);
  // The jump starts about 5 units below the plane: 60 - 5 = 55.
  EXPECT_NEAR(player().transform().position().y, 55.0f, 0.5f);
  float openedAt = -1.0f;
  bool sawParachuteOpen = false;
  // The limit of 1200 frames makes a drop that never lands fail at the check after the loop
  // instead of hanging the test.
  for (int i = 0; i < 60 * 20 && player().isLanding; ++i) {
    Step();
    // Remembers a sighting in any frame, because the opening state may be over before the landing.
    sawParachuteOpen = sawParachuteOpen || BodyInParachuteState("OpenParachute");
    // The -1 means not opened yet, so the height is taken once, in the first frame with an open
    // parachute.
    if (openedAt < 0.0f && player().isOpenParachute) {
      openedAt = player().transform().position().y;
      EXPECT_LT(player().rigidbody()->velocity().y, -2.0f);
    }
    // An open parachute holds the fall near 3 units per second. The last 2 units above the ground
    // are left out, where landing may already change the speed.
    if (player().isOpenParachute && player().isLanding &&
        player().transform().position().y > 2.0f) {
      EXPECT_NEAR(player().rigidbody()->velocity().y, -3.0f, 0.5f);
    }
  }
  EXPECT_FALSE(player().isLanding);
  EXPECT_TRUE(GameManager::Instance().IsGameStart());
  EXPECT_TRUE(sawParachuteOpen) << "the body plays the open parachute";
  Step();
  EXPECT_TRUE(BodyInParachuteState("Empty")) << "the body leaves the parachute on landing";
  // The opening height must lie strictly between 19 and 20. A parachute that never opened leaves
  // -1 and fails here.
  EXPECT_GT(openedAt, 19.0f);
  EXPECT_LT(openedAt, 20.0f);
  const Vector3 landed = player().transform().position();
  // Both heights are set to 0, so only the horizontal distance to the landing point counts.
  EXPECT_LT(Vector3::Distance({landed.x, 0.0f, landed.z}, {12.0f, 0.0f, 8.0f}), 0.5f);
}

TEST_F(FPSPlayerModes, FallingOutOfTheMapReturnsToTheLastFooting) {
  SpawnPlayer();
  Step(30);
  const Vector3 footing = player().transform().position();
  // One frame below the map is enough: the player comes back one unit above the footing recorded
  // before the move.
  player().transform().SetPosition({0.0f, -10.5f, 0.0f});
  Step();
  EXPECT_LT(Vector3::Distance(player().transform().position(), footing + Vector3::up()), 0.1f);
}

TEST_F(FPSPlayerModes, InfectionOnceAndTheZombieSkill) {
  SpawnPlayer();
  Step(120);
  player().Camp = NpcCamp::Police;
  // The second call must change nothing, which the single ChangeZombieUI event below proves.
  player().Infected();
  player().Infected();
  EXPECT_TRUE(player().isInfected);
  EXPECT_EQ(player().Camp, NpcCamp::Terrorist);
  EXPECT_FLOAT_EQ(player().hitPoints(), 400.0f);
  EXPECT_EQ(CountOf(PlayerViewEvents::ChangeZombieUI), 1);
  // Both camp bodies have to change, not just the one in use, because infection also switches the
  // camp.
  for (const auto& body : {player().PoliceBody, player().TerroristBody}) {
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->Find("Plice00")->gameObject().activeSelf()) << "the soldier goes";
    EXPECT_TRUE(body->Find("Zombie01")->gameObject().activeSelf()) << "the zombie shows";
  }
  Step(30);
  EXPECT_EQ(weapons().CurWeaponId(), 6) << "the zombie arm";

  struct Case {
    int arm;
    float invincible;
    float speed;
  };
  // Arm 1 grants 4 seconds of invincibility and no speed; arms 0 and 2 grant 8 seconds of speed
  // and no invincibility.
  for (const Case& c : {Case{1, 4.0f, 0.0f}, Case{0, 0.0f, 8.0f}, Case{2, 0.0f, 8.0f}}) {
    // Both timers are reset so that the previous arm's buff cannot show up in this case.
    player().zombieInvincibleTime = player().ZombieSpeedUpTime = 0.0f;
    player().zombieArmID = c.arm;
    // The cooldown of the previous case is still running here, so the call itself does not refuse
    // early use; it starts again from 30.
    player().OpenZombieBuff();
    EXPECT_FLOAT_EQ(player().zombieInvincibleTime, c.invincible) << c.arm;
    EXPECT_FLOAT_EQ(player().ZombieSpeedUpTime, c.speed) << c.arm;
    EXPECT_FLOAT_EQ(player().zombieBuffCD, 30.0f);
    const float start = engine::Time::time();
    Step(50);
    EXPECT_NEAR(player().zombieBuffCD, 30.0f - (engine::Time::time() - start), 0.03f);
  }
}

TEST_F(FPSPlayerModes, TakingADropPutsItInTheExtraSlotAndRemovesIt) {
  SpawnPlayer();
  Step(120);
  Ref<engine::Transform> drop =
      DropWeapon::CreateDropWeapon(player().transform().position(), "AKMS", false);
  Step(3);
  ASSERT_TRUE(player().PickUpWeapon) << "standing in the drop registers it";
  // Drops the events of the spawn's own weapon switch, so that the reports checked below come from
  // the pick-up.
  views.clear();
  player().PickUpTheWeapon("AKMS");
  Step(30);
  EXPECT_EQ(weapons().CurWeaponId(), 6);
  EXPECT_EQ(weapons().CurrentWeaponBehaviorComponent->WeaponName, "AKMS");
  EXPECT_EQ(weapons().CurrentWeaponBehaviorComponent->ammo, 0) << "the magazine only";
  EXPECT_FALSE(drop);
  // The rack's switch tells the HUD too; every report names the assault slot.
  ASSERT_GE(CountOf(PlayerViewEvents::RefreshWeaponType), 1);
  for (const ViewEvent& e : ViewsOf(PlayerViewEvents::RefreshWeaponType))
    EXPECT_EQ(engine::PayloadCast<int>(e.payload), 0);
}

TEST_F(FPSPlayerModes, ADropThatVanishedMeanwhileIsNotTouched) {
  SpawnPlayer();
  Step(120);
  Ref<engine::Transform> drop =
      DropWeapon::CreateDropWeapon(player().transform().position(), "M9", false);
  Step(3);
  ASSERT_TRUE(player().PickUpWeapon);
  // Running out its duration makes the drop remove itself, which must also clear the player's
  // reference to it.
  drop->GetComponent<DropWeapon>()->m_Duration = 0.0f;
  Step(2);
  ASSERT_FALSE(drop);
  EXPECT_FALSE(player().PickUpWeapon);
  // With no drop registered, the call has to get by without one; the player still ends up holding
  // an M9.
  player().PickUpTheWeapon("M9");
  Step(30);
  EXPECT_EQ(weapons().CurrentWeaponBehaviorComponent->WeaponName, "M9");
}

TEST_F(FPSPlayerModes, NextWeaponCyclesTheGunsAndFallsBackToTheAssaultRifle) {
  SpawnPlayer();
  Step(120);
  struct Case {
    int fromSlot;
    int toPosition;
  };
  // Slots are positions minus one: knife -1, assault 0, sniper 1, rocket 2, pistol 3.
  for (const Case& c : std::vector<Case>{{0, 2}, {1, 3}, {2, 4}, {3, 1}, {-1, 1}}) {
    // SwitchWeapon takes a slot while CurWeaponId reports a position, hence the + 1 in the check.
    // From slot 0, position 1, the next gun is position 2; rocket and pistol follow, then the
    // assault rifle again. The knife also leads to the assault rifle.
    weapons().SwitchWeapon(c.fromSlot);
    Step(40);
    ASSERT_EQ(weapons().CurWeaponId(), c.fromSlot + 1);
    player().SwitchNextWeapon();
    Step(40);
    EXPECT_EQ(weapons().CurWeaponId(), c.toPosition) << "from slot " << c.fromSlot;
  }
}

TEST_F(FPSPlayerModes, OutsideThePoisonCircleTheArrowPointsToItsCentreForAWhile) {
  SpawnPlayer({20.0f, 1.05f, 0.0f});
  Step(5);
  ASSERT_TRUE(player().ArrowPath);
  EXPECT_FALSE(player().ArrowPath->activeSelf());
  player().ShowPahtTime = 1.5f;  // a poison tick
  Step();
  ASSERT_TRUE(player().ArrowPath->activeSelf());
  const engine::Transform& arrow = player().ArrowPath->transform();
  // The circle's centre is the origin here. The height is dropped so that only the arrow's heading
  // is compared.
  Vector3 toCentre = Vector3::zero() - arrow.position();
  toCentre.y = 0.0f;
  EXPECT_NEAR(Vector3::Angle(arrow.forward(), toCentre), 0.0f, 1.0f);
  StepSeconds(1.6f);
  EXPECT_FALSE(player().ArrowPath->activeSelf());
}

}  // namespace
