/*
 * Sets off explosives in a small physics scene and checks who and what the blast reaches. The
 * fixture places barrels, crates, bots and players at exact points, so the expected damage can be
 * worked out from distance, cover and side. Most tests detonate by calling ApplyDamage and read
 * the result straight afterwards, without stepping a frame, so they rely on the blast being dealt
 * inside that call. Clean-up, fuse and pooling take time and are checked by stepping frames. The
 * last test covers the warning sent when a grenade learns who threw it.
 */
#include "player/projectiles/ExplosiveObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Payload.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "framework/ViewDispatcher.h"
#include "match/GameManager.h"
#include "npc/Npc.h"
#include "player/body/FPSPlayer.h"
#include "player/projectiles/GrenadeObject.h"
#include "player/projectiles/OrbObjectPool.h"
#include "player/projectiles/Shell.h"
#include "player/scenery/AppleFall.h"
#include "player/scenery/BreakableObject.h"
#include "profile/GameInfoProxy.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"
#include "support/GameTest.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

namespace {

class ExplosiveObjectTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Registered before Init so that a manager requested during Init comes from this factory,
    // which yields a null pointer and so adds no bots of its own to the scene.
    GameManager::SetNpcManagerFactory([](GameMode) { return std::shared_ptr<::NpcManager>(); });
    QM01::GameInfoProxy::Instance().GameMode = GameMode::Team;
    GameManager::Instance().Init();
    // The local player's name decides whose grenade it is: PlayerSideRules relies on "Me" matching
    // the owner name given to the explosive.
    QM01::PlayerModelProxy::Instance().PlayerModel().SetCurName("Me");
  }

  // The collider is placed and added first and the transforms are synced last, so the physics
  // queries of a blast see the barrel where it stands without a frame being stepped.
  Ref<ExplosiveObject> Barrel(Vector3 at, int layer = 0) {
    Ref<SceneObject> obj = SceneObject::Create("Barrel");
    obj->SetLayer(layer);
    obj->transform().SetPosition(at);
    obj->AddComponent<engine::SphereCollider>()->radius = 0.4f;
    Ref<ExplosiveObject> explosive = obj->AddComponent<ExplosiveObject>();
    engine::Physics::SyncTransforms();
    return explosive;
  }

  Ref<BreakableObject> Crate(Vector3 at) {
    Ref<SceneObject> obj = SceneObject::Create("Crate");
    obj->transform().SetPosition(at);
    obj->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    Ref<BreakableObject> crate = obj->AddComponent<BreakableObject>();
    // Far more than the 200 a blast deals at its centre, so the crate survives and 1000 minus its
    // hit points reads as the total damage taken, including that of several blasts.
    crate->hitPoints = 1000.0f;
    engine::Physics::SyncTransforms();
    return crate;
  }

  Ref<Npc> Bot(Vector3 at, NpcCamp camp) {
    auto tmpl = engine::ResourceFolder::Load<engine::ObjectTemplate>("Npc/Terrorist/0");
    Ref<SceneObject> obj = engine::Instantiate(tmpl, at, engine::Quaternion::identity());
    Ref<Npc> npc = obj->AddComponent<Npc>();
    // The counter gives each bot of a test its own name.
    npc->Init("Bot" + std::to_string(bots_++), nullptr, nullptr, camp, 150, 1.0f, false, true,
              0.0f);
    engine::Physics::SyncTransforms();
    return npc;
  }

  Ref<FPSPlayer> Player(Vector3 at, NpcCamp camp) {
    Ref<SceneObject> obj = SceneObject::Create("FPS Player");
    obj->tag = "Player";
    obj->SetLayer(10);
    obj->transform().SetPosition(at);
    obj->AddComponent<engine::CapsuleCollider>();
    Ref<FPSPlayer> player = obj->AddComponent<FPSPlayer>();
    // One frame runs before the camp is assigned, so start-up work done in that frame cannot
    // overwrite the camp the case asks for.
    Step();
    player->Camp = camp;
    engine::Physics::SyncTransforms();
    return player;
  }

  int bots_ = 0;
};

TEST_F(ExplosiveObjectTest, DamageFallsWithDistanceAndNeedsAClearLine) {
  // Damage follows 200 x (1 - distance / 7), so 1.75 away gives 150. At 6.99 the formula would
  // leave about 0.29, which is outside the 0.01 tolerance, so that row demands that such a sliver
  // is not dealt at all. It is not a matter of rounding to whole numbers, since the chain test
  // below expects 114.29.
  struct Case {
    float distance;
    bool covered;
    float expectedDamage;
  };
  // Radius 7, 200 at the centre: 3.5 away takes half; at the radius or behind cover nothing.
  const std::vector<Case> cases = {{3.5f, false, 100.0f},
                                   {1.75f, false, 150.0f},
                                   {7.0f, false, 0.0f},
                                   {6.99f, false, 0.0f},
                                   {3.5f, true, 0.0f}};
  float x = 0.0f;
  for (const Case& c : cases) {
    x += 100.0f;  // each case far from the others
    Ref<ExplosiveObject> barrel = Barrel({x, 1.0f, 0.0f});
    Ref<BreakableObject> crate = Crate({x + c.distance, 1.0f, 0.0f});
    if (c.covered) {
      Ref<SceneObject> wall = SceneObject::Create("Wall");
      wall->SetLayer(31);
      // Halfway along the line: with the crate 3.5 away the wall fills 1.65 to 1.85, clear of the
      // barrel's 0.4 radius and of the crate's near face at 3.25.
      wall->transform().SetPosition({x + c.distance / 2.0f, 1.0f, 0.0f});
      wall->AddComponent<engine::BoxCollider>()->size = {0.2f, 3.0f, 3.0f};
      // The barrel and crate were synced by their helpers, but the wall is added later and would
      // be missing from the line check without a sync of its own.
      engine::Physics::SyncTransforms();
    }
    barrel->ApplyDamage(1.0f);
    EXPECT_NEAR(1000.0f - crate->hitPoints, c.expectedDamage, 0.01f)
        << "distance " << c.distance << (c.covered ? " behind cover" : "");
  }
}

// The second barrel is 3 from the first and inside its radius of 7, while the far one is 17 from
// the second and stays whole. The crate is 6 from the first barrel, which could add 200 x (1 -
// 6/7) = 28.57, but the second barrel stands on the line between them and the expected total
// leaves no room for that share.
TEST_F(ExplosiveObjectTest, SetsOffExplosivesInReachOnceEach) {
  Ref<ExplosiveObject> first = Barrel({0.0f, 1.0f, 0.0f});
  Ref<ExplosiveObject> second = Barrel({3.0f, 1.0f, 0.0f});
  Ref<ExplosiveObject> far = Barrel({20.0f, 1.0f, 0.0f});
  Ref<BreakableObject> crate = Crate({6.0f, 1.0f, 0.0f});

  first->ApplyDamage(1.0f);
  EXPECT_TRUE(second->detonated);
  EXPECT_FALSE(far->detonated);
  // The second barrel's own blast reached the crate 3 away: 200 x (1 - 3/7), once.
  EXPECT_NEAR(1000.0f - crate->hitPoints, 200.0f * (1.0f - 3.0f / 7.0f), 0.1f);

  // Damaging a barrel that has already detonated must not produce a second blast, so the crate's
  // loss stays at 114.29.
  second->ApplyDamage(1.0f);
  EXPECT_NEAR(1000.0f - crate->hitPoints, 200.0f * (1.0f - 3.0f / 7.0f), 0.1f);
}

// A blast damages the first of breakable, falling, explosive and mine on a scenery object.
TEST_F(ExplosiveObjectTest, ABreakablePropThatCouldAlsoFallOnlyBreaks) {
  Ref<ExplosiveObject> barrel = Barrel({0.0f, 1.0f, 0.0f});
  Ref<BreakableObject> crate = Crate({3.5f, 1.0f, 0.0f});
  Ref<engine::Rigidbody> body = crate->gameObject().AddComponent<engine::Rigidbody>();
  // Gravity starts off so that it can serve as the sign of a fall: if the blast had also set off
  // AppleFall, the last check expects it would show here.
  body->useGravity = false;
  body->isKinematic = true;
  crate->gameObject().AddComponent<AppleFall>();
  barrel->ApplyDamage(1.0f);
  EXPECT_NEAR(1000.0f - crate->hitPoints, 100.0f, 0.01f);
  EXPECT_FALSE(body->useGravity);
}

TEST_F(ExplosiveObjectTest, PushesBodiesWithinReach) {
  Ref<ExplosiveObject> barrel = Barrel({0.0f, 1.0f, 0.0f});
  Ref<SceneObject> ball = SceneObject::Create("Ball");
  ball->transform().SetPosition({2.0f, 1.0f, 0.0f});
  ball->AddComponent<engine::SphereCollider>();
  Ref<engine::Rigidbody> body = ball->AddComponent<engine::Rigidbody>();
  body->useGravity = false;
  engine::Physics::SyncTransforms();

  barrel->ApplyDamage(1.0f);
  // No frame has been stepped, so the push must show in the velocity as soon as the blast returns.
  EXPECT_GT(body->velocity().x, 0.0f);
  EXPECT_EQ(barrel->hitRigidbody, body);
}

// A blast spares bots of the thrower's own camp, except that None does not count as a side: None
// against None still hurts, as when everyone fights for themselves.
TEST_F(ExplosiveObjectTest, NpcSideRules) {
  struct Case {
    NpcCamp owner;
    NpcCamp victim;
    bool hurt;
  };
  const std::vector<Case> cases = {{NpcCamp::Terrorist, NpcCamp::Police, true},
                                   {NpcCamp::Police, NpcCamp::Police, false},
                                   {NpcCamp::None, NpcCamp::None, true}};
  float x = 0.0f;
  for (const Case& c : cases) {
    x += 100.0f;
    Ref<Npc> npc = Bot({x + 2.0f, 0.0f, 0.0f}, c.victim);
    Ref<ExplosiveObject> grenade = Barrel({x, 1.0f, 0.0f});
    // The owner's camp has to be set before the blast, which is when the sides are compared.
    grenade->SetNpcInformation(c.owner, "Thrower", "Grenade");
    const int before = npc->Hp();
    grenade->ApplyDamage(1.0f);
    // Compares whether health fell with whether it should have, so the rows depend on the side
    // rule and not on the amount of damage.
    EXPECT_EQ(npc->Hp() < before, c.hurt)
        << static_cast<int>(c.owner) << " vs " << static_cast<int>(c.victim);
  }
}

// The camp rule is the same as for bots, with one addition: the player's own explosive does no
// harm, even when the camp recorded on it is hostile or None. The two "Me" rows differ from
// hurting "Bot" rows in nothing but the owner's name.
TEST_F(ExplosiveObjectTest, PlayerSideRules) {
  struct Case {
    const char* owner;
    NpcCamp ownerCamp;
    NpcCamp playerCamp;
    bool hurt;
  };
  const std::vector<Case> cases = {{"Bot", NpcCamp::Terrorist, NpcCamp::Police, true},
                                   {"Bot", NpcCamp::Police, NpcCamp::Police, false},
                                   {"Bot", NpcCamp::None, NpcCamp::None, true},
                                   {"Me", NpcCamp::Terrorist, NpcCamp::Police, false},
                                   {"Me", NpcCamp::None, NpcCamp::None, false}};
  for (const Case& c : cases) {
    Ref<FPSPlayer> player = Player({2.0f, 1.0f, 0.0f}, c.playerCamp);
    Ref<ExplosiveObject> grenade = Barrel({0.0f, 1.0f, 0.0f});
    grenade->SetNpcInformation(c.ownerCamp, c.owner, "Grenade");
    const float before = player->hitPoints();
    grenade->ApplyDamage(1.0f);
    EXPECT_EQ(player->hitPoints() < before, c.hurt) << c.owner;
    // Off the stage before the next case.
    engine::DestroyImmediate(Ref<SceneObject>(grenade->gameObject()));
    // Each case reuses the same two positions, so a leftover player would be hit by the next blast
    // as well. Immediate destruction followed by a sync clears the colliders before the next case
    // builds its own.
    engine::DestroyImmediate(Ref<SceneObject>(player->gameObject()));
    engine::Physics::SyncTransforms();
  }
}

TEST_F(ExplosiveObjectTest, CleanUpHidesPropsRecyclesPooledAndDestroysRockets) {
  Ref<ExplosiveObject> prop = Barrel({0.0f, 1.0f, 0.0f});
  prop->ApplyDamage(1.0f);
  Step(30);
  EXPECT_TRUE(prop);
  // A scenery prop is switched off but not destroyed, so references to it stay valid after the
  // blast.
  EXPECT_FALSE(prop->gameObject().activeSelf());

  Ref<Shell> rocket = Shell::CreateShell({30.0f, 1.0f, 0.0f}, {30.0f, 1.0f, 100.0f},
                                         NpcCamp::Police, "Me", "RPG", 300.0f);
  ASSERT_TRUE(rocket);
  // Keeps a handle on the object itself, which turns false once the object is destroyed and so can
  // be tested after the rocket is gone.
  Ref<SceneObject> rocketObj(rocket->gameObject());
  rocket->m_ExplosiveObject->ApplyDamage(1.0f);
  // Waits for the destruction with a cap of 200 steps, so a rocket that stays behind fails the
  // check instead of hanging the test.
  for (int i = 0; i < 200 && rocketObj; ++i) Step();
  EXPECT_FALSE(rocketObj) << "an exploded rocket is destroyed after its clean-up";
}

TEST_F(ExplosiveObjectTest, PooledGrenadeGoesOffAtItsFuseAndReturnsToThePool) {
  // Created dormant so the template and size tables are complete before the pool wakes and reads
  // them.
  Ref<SceneObject> poolObj = SceneObject::CreateDormant("Pool");
  Ref<OrbObjectPool> pool = poolObj->AddComponent<OrbObjectPool>();
  // The grenade uses index 16, so both tables need 17 entries; the others stay empty with size 0.
  pool->poolTemplates.assign(17, "");
  pool->poolSizes.assign(17, 0);
  pool->poolTemplates[16] = "Pool/NpcGrenade";
  pool->poolSizes[16] = 2;
  poolObj->Wake();
  Step();

  Ref<SceneObject> obj =
      pool->SpawnPooledObj(16, {0.0f, 5.0f, 0.0f}, engine::Quaternion::identity());
  ASSERT_TRUE(obj);
  Ref<GrenadeObject> grenade = obj->GetComponent<GrenadeObject>();
  Ref<ExplosiveObject> explosive = obj->GetComponent<ExplosiveObject>();
  ASSERT_TRUE(grenade && explosive);
  // Shortened before the first step after spawning. At 60 steps a second, 50 steps are 0.83 s and
  // must leave it whole, and 70 steps are 1.17 s and must have set it off.
  grenade->fuseTimeAmt = 1.0f;
  obj->GetComponent<engine::Rigidbody>()->useGravity = false;
  Step(50);
  EXPECT_FALSE(explosive->detonated);
  Step(20);
  EXPECT_TRUE(explosive->detonated);
  for (int i = 0; i < 300 && obj->activeSelf(); ++i) Step();
  EXPECT_FALSE(obj->activeSelf());
  // Being hidden is not enough: the copy must also hang under the pool again, with its detonated
  // flag cleared, or the next throw would start as a spent grenade.
  EXPECT_EQ(obj->transform().parent(), Ref<engine::Transform>(poolObj->transform()));
  EXPECT_FALSE(explosive->detonated) << "re-armed for its next throw";
}

TEST_F(ExplosiveObjectTest, OnlyAnEnemyGrenadeIsMarkedOnTheHud) {
  Ref<FPSPlayer> player = Player({50.0f, 1.0f, 0.0f}, NpcCamp::Police);
  std::vector<engine::Payload> tips;
  // Collects each payload sent on view event 16, so both silence and a single warning can be
  // checked.
  HxFramework::MVC::ViewDispatcher::Instance().AddEventListener(
      16, HxFramework::BasicHandler<engine::Payload>(
              [&](const engine::Payload& p) { tips.push_back(p); }));
  Ref<SceneObject> obj = SceneObject::Create("Grenade");
  obj->AddComponent<ExplosiveObject>();
  Ref<GrenadeObject> grenade = obj->AddComponent<GrenadeObject>();
  // Set before the thrower is known because the warning carries the fuse time; the 2.5 comes back
  // as the second item of the payload.
  grenade->fuseTimeAmt = 2.5f;

  grenade->SetNpcInformation(NpcCamp::Police, "Friend");
  EXPECT_TRUE(tips.empty());
  grenade->SetNpcInformation(NpcCamp::Terrorist, "Enemy");
  ASSERT_EQ(tips.size(), 1u);
  const auto items = engine::PayloadCast<std::vector<engine::Payload>>(tips[0]);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(engine::PayloadCast<Ref<engine::Transform>>(items[0]),
            Ref<engine::Transform>(obj->transform()));
  EXPECT_FLOAT_EQ(engine::PayloadCast<float>(items[1]), 2.5f);
  // The call above passed a camp and a name but no weapon, yet the explosive beside the grenade
  // must end up with its weapon name filled in.
  EXPECT_EQ(obj->GetComponent<ExplosiveObject>()->m_WeaponName, "Grenade");
}

}  // namespace
