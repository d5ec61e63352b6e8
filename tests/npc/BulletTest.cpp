/*
 * Fires bullets through the stepped physics world and checks what they hit, whom they hurt and
 * when they end. A shot comes from a living NPC, flies for a set time, and is then judged by the
 * victim's health and by its own handle, which turns false when the bullet is destroyed. Camp
 * decides whether a body is hit at all, body part and game mode decide the damage, and scenery
 * stops the shot and plays an effect from the scene's rack. The close-wall cases add the shooter's
 * eye: a clear muzzle line is not enough if the eye cannot see the target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NpcFixture.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameDispatcher.h"
#include "framework/Handler.h"
#include "match/SystemEnum.h"
#include "npc/Bullet.h"
#include "player/body/FPSPlayer.h"
#include "player/weapons/WeaponEffects.h"

using engine::Ref;
using engine::Vector3;

namespace {

class BulletFlight : public NpcFixture {
 protected:
  // Shoots from one metre in front of the origin straight along z. The side offset moves both
  // ends, so the path stays parallel and only the point of impact changes.
  Ref<Bullet> Fire(Ref<Npc> shooter, float height, int damage, float side = 0.0f) {
    Ref<Bullet> bullet =
        Bullet::CreateBullet({side, height, 1}, {side, height, 30}, shooter, damage);
    // An ASSERT cannot be used in a function that returns a value, so a missing bullet is only
    // reported here.
    EXPECT_TRUE(bullet);
    return bullet;
  }
};

TEST_F(BulletFlight, AnEnemyPlayerIsHurtAndTheBulletIsGone) {
  Ref<Npc> shooter = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist);
  MakePlayer({0, 0, 10}, NpcCamp::Police);
  const float before = player->hitPoints();
  Ref<Bullet> bullet = Fire(shooter, 1.0f, 25);
  // A bullet covers about 100 metres a second, so 0.3 seconds carry it some 30 metres, well past a
  // target 10 metres away.
  StepSeconds(0.3f);
  EXPECT_LT(player->hitPoints(), before);
  EXPECT_FALSE(bullet);
}

TEST_F(BulletFlight, AShotOfThePlayersOwnCampPassesThroughThePlayer) {
  Ref<Npc> shooter = Spawn("Npc/Police/0", {0, 0, 0}, NpcCamp::Police);
  MakePlayer({0, 0, 10}, NpcCamp::Police);
  const float before = player->hitPoints();
  Ref<Bullet> bullet = Fire(shooter, 1.0f, 25);
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(player->hitPoints(), before);
  // The player's health alone would not tell a pass from a stop, so the bullet must also still be
  // in flight.
  EXPECT_TRUE(bullet) << "nothing on its layers was in the way";
}

struct BodyHitCase {
  GameMode mode;
  float height;
  // A full body has 150, so 150 here means that the shot is expected to miss.
  int expectedHp;
  float side = 0.0f;  // across the victim, whose legs stand 0.11 either side of its middle
};

class BodyHit : public BulletFlight, public ::testing::WithParamInterface<BodyHitCase> {};

TEST_P(BodyHit, AnotherCampsBodyPartTakesTheHit) {
  const BodyHitCase& c = GetParam();
  SetMode(c.mode);
  Ref<Npc> shooter = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist);
  Ref<Npc> victim = Spawn("Npc/Police/0", {0, 0, 10}, NpcCamp::Police);
  // Brings the physics world up to date with the bodies just spawned, so that the shot meets them
  // where they stand.
  engine::Physics::SyncTransforms();
  Ref<Bullet> bullet = Fire(shooter, c.height, 25, c.side);
  StepSeconds(0.3f);
  EXPECT_EQ(victim->Hp(), c.expectedHp);
  EXPECT_EQ(!bullet, c.expectedHp < 150) << "a miss flies on";
}

// All shots carry 25 damage. At 1.4 the team modes take it plainly, 150 - 25 = 125, at 2.0 it
// counts double and leaves 100, and in BattleGrounds the same hit at 1.4 costs 20 and leaves 130.
INSTANTIATE_TEST_SUITE_P(Parts, BodyHit,
                         ::testing::Values(BodyHitCase{GameMode::Team, 1.4f, 125},
                                           BodyHitCase{GameMode::Team, 2.0f, 100},
                                           BodyHitCase{GameMode::BattleGrounds, 1.4f, 130},
                                           // Thigh and shin take a plain hit; a shot between
                                           // the knees misses.
                                           BodyHitCase{GameMode::Team, 0.6f, 125, 0.11f},
                                           BodyHitCase{GameMode::Team, 0.25f, 125, -0.11f},
                                           BodyHitCase{GameMode::Team, 0.5f, 150}));

TEST_F(BulletFlight, SceneryStopsTheBulletWithoutHurtingAnyone) {
  Ref<Npc> shooter = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist);
  Ref<Npc> behind = Spawn("Npc/Police/0", {0, 0, 12}, NpcCamp::Police);
  // The wall is half a metre thick around z = 6, so its near face is at 5.75, where the impact is
  // expected below. The body at 12 is within the bullet's reach, so only the wall protects it.
  Cover({0, 1.5f, 6}, {4, 3, 0.5f});
  Ref<WeaponEffects> effects =
      engine::SceneObject::Create("WeaponRoot")->AddComponent<WeaponEffects>();
  effects->metalImpact = engine::SceneObject::Create("MetalImpact");
  // Switched off first, so that finding it active later proves the shot played it.
  effects->metalImpact->SetActive(false);
  Ref<Bullet> bullet = Fire(shooter, 1.4f, 25);
  StepSeconds(0.3f);
  EXPECT_FALSE(bullet);
  EXPECT_EQ(behind->Hp(), 150);
  ASSERT_TRUE(effects->metalImpact->activeSelf()) << "the impact effect plays at the wall";
  EXPECT_NEAR(effects->metalImpact->transform().position().z, 5.75f, 0.01f);
}

// The impact effects of a shot into a wall come from the scene's effects rack, which is looked
// up once per scene: the rack in use must still be the live, shown one.
class SceneryEffects : public BulletFlight {
 protected:
  void SetUp() override {
    // The base set-up has to run first, since spawning and building cover rely on it.
    BulletFlight::SetUp();
    shooter = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist);
    Cover({0, 1.5f, 6}, {4, 3, 0.5f});
  }

  static Ref<WeaponEffects> MakeRack(const std::string& name) {
    Ref<WeaponEffects> rack = engine::SceneObject::Create(name)->AddComponent<WeaponEffects>();
    rack->metalImpact = engine::SceneObject::Create(name + "Impact");
    rack->metalImpact->SetActive(false);
    return rack;
  }

  // Fires into the wall; whether each rack played its impact there.
  std::vector<bool> ShootWall(const std::vector<Ref<WeaponEffects>>& racks) {
    // Hides what an earlier shot left active, so a true in the result belongs to this shot. A rack
    // that no longer exists is passed over here and counts as not played below.
    for (const Ref<WeaponEffects>& rack : racks)
      if (rack) rack->metalImpact->SetActive(false);
    Fire(shooter, 1.4f, 25);
    StepSeconds(0.3f);
    std::vector<bool> played;
    for (const Ref<WeaponEffects>& rack : racks)
      played.push_back(rack && rack->metalImpact->activeSelf());
    return played;
  }

  Ref<Npc> shooter;
};

TEST_F(SceneryEffects, ADestroyedRackGivesWayToTheNextOne) {
  Ref<WeaponEffects> first = MakeRack("First");
  EXPECT_EQ(ShootWall({first}), std::vector<bool>{true});
  // The impact is an object of its own and outlives its rack. Holding on to it lets the test see
  // whether the destroyed rack is still being used.
  Ref<engine::SceneObject> impact = first->metalImpact;
  engine::DestroyImmediate(Ref<engine::SceneObject>(first->gameObject()));
  Ref<WeaponEffects> second = MakeRack("Second");
  // ShootWall resets only the racks it is given, so this one has to be hidden by hand.
  impact->SetActive(false);
  EXPECT_EQ(ShootWall({second}), std::vector<bool>{true});
  EXPECT_FALSE(impact->activeSelf()) << "the destroyed rack's effect stays unplayed";
}

TEST_F(SceneryEffects, AHiddenRackPlaysNothingUntilShownAgain) {
  Ref<WeaponEffects> rack = MakeRack("Rack");
  EXPECT_EQ(ShootWall({rack}), std::vector<bool>{true});
  // Only the rack is hidden, not destroyed, so the same one must work again once it is shown.
  rack->gameObject().SetActive(false);
  EXPECT_EQ(ShootWall({rack}), std::vector<bool>{false});
  rack->gameObject().SetActive(true);
  EXPECT_EQ(ShootWall({rack}), std::vector<bool>{true});
}

TEST_F(SceneryEffects, ASceneWithoutARackFindsTheNextScenesOne) {
  // This shot makes the lookup for the current scene come up empty.
  EXPECT_EQ(ShootWall({}), std::vector<bool>{});
  Ref<WeaponEffects> next = MakeRack("Next");
  // Raising the id makes the same objects count as another scene without loading one, so the rack
  // is looked up anew and the new one is found.
  engine::ObjectRegistry::SetActiveSceneId(engine::ObjectRegistry::activeSceneId() + 1);
  EXPECT_EQ(ShootWall({next}), std::vector<bool>{true});
}

// Scenery the shooter cannot see past: between its eye and a muzzle that pokes past a corner,
// just ahead of the muzzle inside the first physics step's flight, and across the line from the
// eye to the body while the muzzle's line passes it.
struct CloseWallCase {
  const char* where;
  Vector3 centre;
  Vector3 size;
};

class CloseWall : public BulletFlight, public ::testing::WithParamInterface<CloseWallCase> {};

TEST_P(CloseWall, StopsTheShotBeforeItReachesTheBodyBehind) {
  Ref<Npc> shooter = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist);
  // The body stands at x = 0.8, in line with the muzzle but to the side of the shooter's eye at x
  // = 0, so the two lines to it differ.
  Ref<Npc> victim = Spawn("Npc/Police/0", {0.8f, 0, 10}, NpcCamp::Police);
  Cover(GetParam().centre, GetParam().size);
  engine::Physics::SyncTransforms();
  int bodyHits = 0;
  // The hook is static and holds a reference to a local counter, so it is valid only while this
  // test body runs.
  Bullet::bodyHitWatch = [&bodyHits](Vector3, const engine::RaycastHit&) { ++bodyHits; };
  Ref<Bullet> bullet = Bullet::CreateBullet({0.8f, 1.4f, 0.5f}, {0.8f, 1.4f, 10}, shooter, 25);
  StepSeconds(0.3f);
  EXPECT_FALSE(bullet) << GetParam().where;
  EXPECT_EQ(victim->Hp(), 150) << GetParam().where;
  // Health alone could hide a hit that did no damage, so reported body hits are counted as well.
  EXPECT_EQ(bodyHits, 0) << GetParam().where;
}

// The first wall is centred on the line from the eye to the muzzle, at x = 0.4 and z = 0.25. The
// second starts 0.9 metres ahead of the muzzle. The third is centred on the eye's line to the
// body, which is at x = 0.4 when z = 5, and ends at x = 0.55, so the bullet at 0.8 flies past it.
INSTANTIATE_TEST_SUITE_P(
    Walls, CloseWall,
    ::testing::Values(
        CloseWallCase{"between the eye and the muzzle", {0.4f, 1.5f, 0.25f}, {0.1f, 3, 0.3f}},
        CloseWallCase{"a metre past the muzzle", {0.8f, 1.5f, 1.5f}, {2, 3, 0.2f}},
        CloseWallCase{
            "beside the bullet's path, across the eye's line", {0.4f, 1.5f, 5}, {0.3f, 3, 0.2f}}));

TEST_F(BulletFlight, AClearShotIsReportedWithTheShootersEye) {
  Ref<Npc> shooter = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist);
  Spawn("Npc/Police/0", {0, 0, 10}, NpcCamp::Police);
  engine::Physics::SyncTransforms();
  std::vector<Vector3> eyes;
  Bullet::bodyHitWatch = [&eyes](Vector3 eye, const engine::RaycastHit&) { eyes.push_back(eye); };
  // The eye sits 1.3 metres above the shooter's position, a little below the muzzle height of 1.4
  // used here.
  const Vector3 eye = shooter->transform().position() + Vector3{0, 1.3f, 0};
  Fire(shooter, 1.4f, 25);
  StepSeconds(0.3f);
  ASSERT_EQ(eyes.size(), 1u);
  EXPECT_LT(Vector3::Distance(eyes[0], eye), 1e-3f);
}

TEST_F(BulletFlight, ABulletThatMeetsNothingEndsAfterAThousandMetres) {
  Ref<Npc> shooter = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist);
  // Fired straight up, where nothing is in the way. The aim point 48 metres above gives the
  // direction but does not end the flight.
  Ref<Bullet> bullet = Bullet::CreateBullet({0, 2, 0}, {0, 50, 0}, shooter, 25);
  // Still flying at 9.8 seconds and gone by 10.2, which for 1000 metres means a speed between
  // about 98 and 102 metres a second.
  StepSeconds(9.8f);
  EXPECT_TRUE(bullet);
  StepSeconds(0.4f);
  EXPECT_FALSE(bullet);
}

TEST_F(BulletFlight, TheShootersNameOutlivesItsBody) {
  Ref<Npc> shooter = Spawn("Npc/Terrorist/0", {0, 0, 0}, NpcCamp::Terrorist);
  Ref<Npc> victim = Spawn("Npc/Police/0", {0, 0, 20}, NpcCamp::Police);
  std::string killer;
  // The kill record arrives as a list of payloads whose first entry is the killer's name, hence
  // the two casts.
  HxFramework::ECS::GameDispatcher::Instance().AddEventListener(
      static_cast<int>(SystemEnum::KillRecord),
      HxFramework::Handler([&killer](const engine::Payload& p) {
        killer = engine::PayloadCast<std::string>(
            engine::PayloadCast<std::vector<engine::Payload>>(p)[0]);
      }));
  // Leaves the victim at 150 - 140 = 10, so the one bullet of 25 is enough to kill. The earlier
  // name also shows that the kill goes to the last shooter, not the first.
  victim->Hit("Bot9", "AKMS", 140, false, {}, {});
  Fire(shooter, 1.4f, 25);
  // The shooter goes while the bullet still has 19 metres to fly, so its name must be available
  // without its body.
  engine::DestroyImmediate(Ref<engine::SceneObject>(shooter->gameObject()));
  StepSeconds(0.3f);
  EXPECT_LE(victim->Hp(), 0);
  EXPECT_EQ(killer, "Bot0");
}

}  // namespace
