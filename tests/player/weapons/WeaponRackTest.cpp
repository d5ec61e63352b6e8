/*
 * Checks the weapon rack of a spawned player: how equipped records fill positions, which weapon a
 * match starts with, and how switches, replacements, grenades and the rocket launcher behave.
 * Tests send commands, step frames and then read the rack, sights, camera, walker and recorded
 * view events. Commands carry slot ids while the rack uses positions, and for guns the position is
 * the slot id plus one. A switch takes time, so tests first step past the start of the level and
 * then give the old weapon time to go down before they look.
 */
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/PlayerFixture.h"
#include "player/PlayerViewEvents.h"
#include "player/body/FPSPlayer.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/CameraControl.h"
#include "player/camera/Ironsights.h"
#include "player/cmd/InputControl.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/GameInfoProxy.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WeaponProxy.h"

namespace {

class WeaponRack : public PlayerFixture {};

// The name has to be one of WeaponEnum's, since the parse result is dereferenced without a check.
QM01::WeaponModel* Record(const char* name) {
  return QM01::WeaponProxy::Instance().FindWeaponByWeaponNameEnum(
      *engine::EnumNames<WeaponEnum>::Parse(name));
}

// The weapon type remembered from before, the mode to start, and the rack position expected in
// hand.
struct FirstCase {
  QM01::WeaponType lastType;
  GameMode mode;
  int position;
};

class FirstWeapon : public PlayerFixture, public ::testing::WithParamInterface<FirstCase> {};

}  // namespace

TEST_F(WeaponRack, EquippedRecordsFillTheirPositions) {
  SpawnPlayer();
  const std::vector<std::pair<int, const char*>> expected = {
      {0, "Dagger"}, {1, "AKMS"}, {2, "M40A5"}, {3, "RPG"}, {4, "M1911"}};
  for (const auto& [position, name] : expected) {
    ASSERT_TRUE(weapons().weaponOrder[position]) << name;
    EXPECT_EQ(weapons().weaponOrder[position]->name, name);
    EXPECT_EQ(weapons().WeaponAt(position)->weaponNumber, position);
    EXPECT_EQ(weapons().WeaponAt(position)->WeaponName, name);
  }
  // Position 6 holds the Unarmed placeholder until something is picked up; compare the zombie arm
  // test.
  EXPECT_TRUE(weapons().weaponOrder[6] == weapons().Unarmed);
  const QM01::WeaponModel* akms = Record("AKMS");
  const WeaponBehavior& gun = *weapons().WeaponAt(1);
  // The inner cast drops any fraction of the record's damage before the comparison.
  EXPECT_FLOAT_EQ(gun.damage, static_cast<float>(static_cast<int>(akms->Damage)));
  EXPECT_EQ(gun.bulletsLeft(), akms->MagazineCapacity);
  EXPECT_EQ(gun.ammo, akms->Ammo);
  // The record counts shots per second and the gun stores the time between shots: a record value
  // of 10 gives 0.1.
  EXPECT_FLOAT_EQ(gun.fireRate, 1.0f / akms->FireRate);
  EXPECT_EQ(weapons().WeaponAt(3)->bulletsPerClip, 1);  // the rocket launcher holds one
  EXPECT_EQ(CountOf(PlayerViewEvents::SwitchEquipWeapon), 5);
}

TEST_F(WeaponRack, SwitchingBySlotIdDrawsThatWeaponOnly) {
  SpawnPlayer();
  Step(120);  // past the level's first 2 s, so switches wait their 0.2 s
  views.clear();
  Send(QM05::CmdEnum::SwitchWeapon, 1);  // slot 1 = position 2, the sniper rifle
  // If 120 frames cover 2 s, 15 frames last at least 0.25 s, which is longer than the 0.2 s wait.
  Step(15);
  EXPECT_EQ(weapons().CurWeaponId(), 2);
  EXPECT_EQ(weapons().currentWeapon, 2);
  EXPECT_EQ(weapons().LastWeaponId(), 1);
  EXPECT_EQ(PlayerWeapons::firstWeapon, 2);
  EXPECT_TRUE(weapons().weaponOrder[2]->activeSelf());
  EXPECT_FALSE(weapons().weaponOrder[1]->activeSelf());
  EXPECT_EQ(QM01::PlayerModelProxy::Instance().PlayerModel().LastEquipWeaponType(),
            QM01::WeaponType::Sniper);
  ASSERT_EQ(CountOf(PlayerViewEvents::RefreshWeaponType), 1);
  // The event carries 1, not the rack position 2.
  EXPECT_EQ(engine::PayloadCast<int>(ViewsOf(PlayerViewEvents::RefreshWeaponType)[0].payload), 1);
  // Walking speed follows the drawn weapon's record: a bonus of 0.9 would give 4.5.
  EXPECT_FLOAT_EQ(walker().walkSpeed, Record("M40A5")->MoveSpeedBonus * 5.0f);
  EXPECT_FALSE(weapons().WeaponAt(0)->haveWeapon);  // the knife is put away

  views.clear();
  Send(QM05::CmdEnum::SwitchWeapon, 1);  // already in hand: nothing
  Step(15);
  EXPECT_EQ(CountOf(PlayerViewEvents::RefreshWeaponType), 0);
}

// Swaps the weapon in hand for another of the same type. The old object must really be destroyed,
// which shows as a Ref that turns false, and the new one must end up in hand at the same position.
TEST_F(WeaponRack, ReplacingAPositionDestroysTheOldWeaponAndRenumbers) {
  SpawnPlayer();
  Step(10);
  engine::Ref<engine::SceneObject> old = weapons().weaponOrder[1];
  Send(QM05::CmdEnum::SwitchEquipWeapon,
       std::vector<engine::Payload>{QM01::WeaponType::Assault, Record("M4A1")->Id});
  Step();
  EXPECT_FALSE(old);
  EXPECT_EQ(weapons().weaponOrder[1]->name, "M4A1");
  for (int i = 0; i < 7; ++i) {
    // Positions still holding the placeholder are skipped, as it has no number of its own to
    // match. For the rest weaponNumber must equal the index.
    if (!(weapons().weaponOrder[i] == weapons().Unarmed)) {
      EXPECT_EQ(weapons().WeaponAt(i)->weaponNumber, i);
    }
  }
  EXPECT_EQ(weapons().CurWeaponId(), 1);
  EXPECT_EQ(weapons().CurrentWeaponBehaviorComponent->WeaponName, "M4A1");
}

TEST_F(WeaponRack, ZombieArmTakesThePickUpPositionAndReplacesTheLastArm) {
  SpawnPlayer();
  Step(10);
  weapons().CreateZombieArm(0);
  Step();
  engine::Ref<engine::SceneObject> first = weapons().weaponOrder[6];
  ASSERT_TRUE(first);
  // The argument becomes part of the object's name, while WeaponName stays "ZombieArm" for every
  // arm used here.
  EXPECT_EQ(first->name, "ZombieArm0");
  EXPECT_EQ(weapons().CurWeaponId(), 6);
  EXPECT_EQ(weapons().WeaponAt(6)->WeaponName, "ZombieArm");
  EXPECT_TRUE(weapons().Unarmed);  // the placeholder survives

  weapons().CreateZombieArm(2);
  Step();
  EXPECT_FALSE(first);  // the earlier arm does not linger outside the rack
  EXPECT_EQ(weapons().weaponOrder[6]->name, "ZombieArm2");
  EXPECT_EQ(weapons().CurWeaponId(), 6);
}

TEST_P(FirstWeapon, MatchStartsWithTheWeaponOfTheRules) {
  const FirstCase c = GetParam();
  // The remembered type and the mode are set before spawning, because the first weapon is chosen
  // from them as the player comes up.
  QM01::PlayerModelProxy::Instance().PlayerModel().SetLastEquipWeaponType(c.lastType);
  QM01::GameInfoProxy::Instance().GameMode = c.mode;
  SpawnPlayer();
  Step();
  EXPECT_EQ(weapons().currentWeapon, c.position);
}

// The mode can overrule the remembered type. A launcher is kept in Zombie but becomes the assault
// rifle in Team; a knife is kept in Knife and Annihilate but not in Team; BattleGrounds gives the
// knife position even after a sniper rifle.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstWeapon,
    ::testing::Values(FirstCase{QM01::WeaponType::RPG, GameMode::Team, 1},
                      FirstCase{QM01::WeaponType::RPG, GameMode::Zombie, 3},
                      FirstCase{QM01::WeaponType::Knife, GameMode::Team, 1},
                      FirstCase{QM01::WeaponType::Knife, GameMode::Knife, 0},
                      FirstCase{QM01::WeaponType::Knife, GameMode::Annihilate, 0},
                      FirstCase{QM01::WeaponType::Sniper, GameMode::BattleGrounds, 0},
                      FirstCase{QM01::WeaponType::Pistol, GameMode::PVE, 4},
                      // A consumable type has no position: the assault rifle, not nothing.
                      FirstCase{QM01::WeaponType::Prop, GameMode::Team, 1}));

TEST_F(WeaponRack, NextMatchStartsWithTheWeaponUsedLast) {
  SpawnPlayer();
  Send(QM05::CmdEnum::SwitchWeapon, 3);  // pistol
  Step(20);
  EXPECT_EQ(PlayerWeapons::firstWeapon, 4);
  // The position used last wins over the remembered type: Sniper alone would point to position 2,
  // yet the result has to be 4.
  EXPECT_EQ(PlayerWeapons::ChooseFirstWeapon(PlayerWeapons::firstWeapon, QM01::WeaponType::Sniper,
                                             GameMode::Team),
            4);
}

// A grenade press with none owned must not be lost. It leaves the pistol in hand and
// selectGrenPress set, and the first grenade received then completes the switch and clears the
// press. The pistol's position is kept as the one to go back to.
TEST_F(WeaponRack, PendingGrenadePressSelectsOnceAGrenadeIsOwned) {
  SpawnPlayer();
  Step(120);
  Send(QM05::CmdEnum::SwitchWeapon, 3);
  Step(30);
  weapons().WeaponAt(5)->ammo = 0;
  Send(QM05::CmdEnum::Grenade);
  Step(30);
  EXPECT_EQ(weapons().currentWeapon, 4);
  EXPECT_TRUE(input().selectGrenPress);
  Send(QM05::CmdEnum::GetGrenade, 1);
  Step(30);
  EXPECT_EQ(weapons().currentWeapon, 5);
  EXPECT_FALSE(input().selectGrenPress);
  EXPECT_EQ(weapons().prevWepToGrenIndex, 4);
  EXPECT_EQ(weapons().LastWeaponId(), 4);
}

TEST_F(WeaponRack, ASwitchSinksTheOldWeaponThenRaisesTheNew) {
  SpawnPlayer();
  Ironsights& sights = *player().GetComponent<Ironsights>();
  EXPECT_FLOAT_EQ(sights.switchMove, 0.0f) << "the first draw of a level does not sink";
  Step(120);
  struct Case {
    int slot;
    bool vertical;
    float sink;
  };
  // The sink depth depends on the weapon being drawn: -0.4 normally and -1.2 for a vertical one.
  for (const Case c : {Case{1, false, -0.4f}, Case{3, true, -1.2f}}) {
    const engine::Ref<WeaponBehavior> next = weapons().WeaponAt(c.slot + 1);
    next->verticalWeapon = c.vertical;
    sights.reloading = true;
    Send(QM05::CmdEnum::SwitchWeapon, c.slot);
    EXPECT_FALSE(sights.reloading) << "a switch abandons the reload";
    EXPECT_FLOAT_EQ(sights.switchMove, c.sink) << "slot " << c.slot;
    // Six frames fall inside the 0.2 s hold; the eight after them go past it, so the new weapon is
    // current and switchMove is back at zero.
    Step(6);
    EXPECT_FLOAT_EQ(sights.switchMove, c.sink) << "slot " << c.slot << ": held for 0.2 s";
    const float sunk = sights.newPos.y;
    Step(8);
    EXPECT_EQ(weapons().currentWeapon, c.slot + 1);
    EXPECT_FLOAT_EQ(sights.switchMove, 0.0f) << "slot " << c.slot;
    // Asks for at least a fifth of the sink while the weapon is held down, that is 0.08 or 0.24
    // below the resting height, because the pose eases towards its target.
    EXPECT_LT(sunk, next->unzoomYPosition + c.sink * 0.2f) << "slot " << c.slot;
    Step(60);
    EXPECT_NEAR(next->transform().localPosition().y, next->unzoomYPosition, 0.02f)
        << "slot " << c.slot << ": back in its pose";
  }
}

// While the old weapon goes down the sights already move the new model, but the old weapon's
// values still drive the sights and the camera; both take the new weapon once it is drawn.
TEST_F(WeaponRack, TheNewWeaponIsHandedOverOnceTheOldIsDown) {
  SpawnPlayer();
  Ironsights& sights = *player().GetComponent<Ironsights>();
  CameraControl& camera = *engine::Camera::main()->GetComponent<CameraControl>();
  Step(120);
  const engine::Ref<WeaponBehavior> rifle = weapons().WeaponAt(1);
  const engine::Ref<WeaponBehavior> pistol = weapons().WeaponAt(4);
  ASSERT_EQ(sights.WeaponBehaviorComponent, rifle);
  ASSERT_EQ(camera.gun, rifle);
  ASSERT_EQ(player().WeaponBehaviorComponent, rifle);

  Send(QM05::CmdEnum::SwitchWeapon, 3);
  Step(6);
  // The sights hold two references that change at different times: gun, the transform they place,
  // moves to the pistol at once, while WeaponBehaviorComponent waits for the draw.
  EXPECT_EQ(sights.gun, engine::Ref<engine::Transform>(pistol->transform()));
  EXPECT_EQ(sights.WeaponBehaviorComponent, rifle) << "still lowering";
  EXPECT_EQ(camera.gun, rifle) << "still lowering";
  EXPECT_EQ(player().WeaponBehaviorComponent, rifle) << "still lowering";

  Step(8);
  EXPECT_EQ(sights.gun, engine::Ref<engine::Transform>(pistol->transform()));
  EXPECT_EQ(sights.WeaponBehaviorComponent, pistol);
  EXPECT_EQ(camera.gun, pistol);
  EXPECT_EQ(player().WeaponBehaviorComponent, pistol);

  // A switch to a weapon the player lacks goes nowhere, so the pistol stays the one placed.
  weapons().WeaponAt(3)->haveWeapon = false;
  // Slot 2 is position 3, the weapon just taken away.
  Send(QM05::CmdEnum::SwitchWeapon, 2);
  Step(20);
  EXPECT_EQ(sights.gun, engine::Ref<engine::Transform>(pistol->transform()));
  EXPECT_EQ(sights.WeaponBehaviorComponent, pistol);
}

// The grenade fires from its reserve and cannot be reloaded: with none left in hand the walker
// hides it, and drawing any other weapon must give the player a working weapon back.
TEST_F(WeaponRack, AnEmptyGrenadeHidesOnlyWhileItIsInHand) {
  SpawnPlayer();
  Step(120);
  const engine::Ref<WeaponBehavior> grenade = weapons().WeaponAt(5);
  grenade->doReload = false;
  grenade->ammo = 1;
  Send(QM05::CmdEnum::Grenade);
  Step(30);
  ASSERT_EQ(weapons().currentWeapon, 5);
  // Emptied by hand instead of thrown, so that the hiding is tested apart from the throw.
  grenade->ammo = 0;
  Step(2);
  EXPECT_TRUE(walker().hideWeapon);

  Send(QM05::CmdEnum::SwitchWeapon, 0);
  Step(60);
  ASSERT_EQ(weapons().currentWeapon, 1);
  EXPECT_FALSE(walker().hideWeapon);
  const engine::Ref<WeaponBehavior> rifle = weapons().WeaponAt(1);
  const int loaded = rifle->bulletsLeft();
  // Fire stays held until the matching false is sent, so the rifle has 30 frames in which to
  // shoot.
  Send(QM05::CmdEnum::Fire, true);
  Step(30);
  Send(QM05::CmdEnum::Fire, false);
  EXPECT_LT(rifle->bulletsLeft(), loaded) << "the rifle fires again";
  rifle->SetBulletsLeft(0);
  // Long enough for the empty rifle to reload by itself; no reload command is sent.
  Step(150);
  EXPECT_EQ(rifle->bulletsLeft(), rifle->bulletsPerClip) << "and reloads";
}

TEST_F(WeaponRack, ARefillNeverTakesCarriedGrenadesAway) {
  SpawnPlayer();
  Step(120);
  const engine::Ref<WeaponBehavior> grenade = weapons().WeaponAt(5);
  grenade->doReload = false;
  // With a maximum of 0 and 2 carried, a refill that simply set ammo to the maximum would leave
  // none, and the empty grenade would then be hidden.
  grenade->m_MaxAmmo = 0;  // the grenade's record holds no reserve
  grenade->ammo = 2;
  Send(QM05::CmdEnum::Grenade);
  Step(30);
  ASSERT_EQ(weapons().currentWeapon, 5);
  Send(QM05::CmdEnum::SupplyAmmo);
  Step(2);
  EXPECT_EQ(grenade->ammo, 2);
  EXPECT_FALSE(walker().hideWeapon);
}

// Drawn, a rocket launcher shows its rocket at the muzzle while it holds one, and none when empty.
TEST_F(WeaponRack, TheLauncherShowsItsRocketOnlyWhileLoaded) {
  SpawnPlayer();
  Step(120);
  const engine::Ref<WeaponBehavior> launcher = weapons().WeaponAt(3);
  ASSERT_TRUE(launcher && launcher->isRPG);
  // Its first draw puts the side's arm model on; the rocket hangs under that one.
  Send(QM05::CmdEnum::SwitchWeapon, 2);
  Step(60);
  Send(QM05::CmdEnum::SwitchWeapon, 0);
  Step(60);
  const auto arm = launcher->transform().Find("Arm01");
  ASSERT_TRUE(arm);
  // Builds the path Arm01, RPG, MagazinePoint by hand, with no offset on the holder, and gives the
  // launcher a muzzle flash at a position easy to recognise.
  const auto holder = engine::SceneObject::Create("RPG");
  holder->transform().SetParent(arm, false);
  const auto rocket = engine::SceneObject::Create("MagazinePoint");
  rocket->transform().SetParent(engine::Ref<engine::Transform>(holder->transform()), false);
  const auto flash = engine::SceneObject::Create("MuzzleFlash");
  flash->transform().SetParent(engine::Ref<engine::Transform>(launcher->transform()), false);
  flash->transform().SetLocalPosition({0.0f, 0.1f, 0.9f});
  launcher->muzzleFlash = engine::Ref<engine::Transform>(flash->transform());

  launcher->SetBulletsLeft(1);
  Send(QM05::CmdEnum::SwitchWeapon, 2);
  Step(60);
  // Loaded, the rocket takes the muzzle flash's local position.
  EXPECT_EQ(rocket->transform().localPosition(), engine::Vector3(0.0f, 0.1f, 0.9f));
  Send(QM05::CmdEnum::SwitchWeapon, 0);
  Step(60);
  // Emptied while the rifle is in hand, so the next draw has to notice the change and move the
  // rocket down to (0, -1, 0), away from the muzzle.
  launcher->SetBulletsLeft(0);
  Send(QM05::CmdEnum::SwitchWeapon, 2);
  Step(60);
  EXPECT_EQ(rocket->transform().localPosition(), engine::Vector3(0.0f, -1.0f, 0.0f));
}
