/*
 * Tests the grenade throw by setting the animation's time by hand and executing one step at each
 * time. The fixture spawns a thrower and a target 10 units ahead, and finds the hand whose child
 * models show what is being held. Each test that needs grenades builds its own pool and keeps the
 * same objects in a list, so a throw shows as a pooled object turned active. Entering the action
 * comes before any time is set, as the entry swaps the models and reads the damage.
 */
#include <gtest/gtest.h>

#include "ActionFixture.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "npc/actions/ThrowGrenadesAction.h"
#include "player/projectiles/ExplosiveObject.h"
#include "player/projectiles/GrenadeObject.h"
#include "player/projectiles/OrbObjectPool.h"

using engine::Ref;
using engine::Vector3;

namespace {

class ThrowGrenadesActionTest : public ActionFixture {
 protected:
  void SetUp() override {
    ActionFixture::SetUp();
    thrower = Spawn("Npc/Terrorist/0", {0.0f, 0.0f, 0.0f}, NpcCamp::Terrorist);
    target = Dummy({0.0f, 0.0f, 10.0f});
    thrower->AppointAtkTarget(target);
    hand = thrower->transform().Find("Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 R Hand");
  }

  // A pool registry whose grenade pool holds `count` bare bodies, or shipped grenades.
  void MakeGrenadePool(int count, bool shipped = false) {
    Ref<engine::SceneObject> registry = engine::SceneObject::Create("OrbObjectPool");
    Ref<OrbObjectPool> pool = registry->AddComponent<OrbObjectPool>();
    // Pools are found by index, so the registry is sized to make the grenade pool its last entry,
    // which back() reaches below. The entries before it stay empty.
    pool->objRegistry.resize(ThrowGrenadesAction::kGrenadePool + 1);
    for (int n = 0; n < count; ++n) {
      Ref<engine::SceneObject> grenade;
      if (shipped) {
        // The copy is placed 50 units down, well away from the thrower, until a throw moves it to
        // the hand.
        grenade = engine::Instantiate(
            engine::ResourceFolder::Load<engine::ObjectTemplate>("Pool/NpcGrenade"),
            Vector3(0.0f, -50.0f, 0.0f), engine::Quaternion::identity());
      } else {
        grenade = engine::SceneObject::Create("NpcGrenade");
        // Gravity is off so that it cannot alter the launch velocity that the flight test
        // compares.
        grenade->AddComponent<engine::Rigidbody>()->useGravity = false;
      }
      // A new object starts active and would count as thrown, so it is hidden before it joins the
      // pool.
      grenade->SetActive(false);
      pool->objRegistry.back().pooledObjs.push_back(grenade);
      grenades.push_back(grenade);
    }
  }

  // Reads the model's own flag, whatever its parents' state. The name must be that of a child of
  // the hand, as the result of Find is used unchecked.
  bool Shown(const char* model) const { return hand->Find(model)->gameObject().activeSelf(); }
  bool Finished() const { return thrower->GetActionManager().CurAction()->IsFinished(); }
  // Pooled copies wait hidden; a thrown one is shown.
  int ThrownCount() const {
    int thrown = 0;
    for (const auto& grenade : grenades) thrown += grenade->activeSelf() ? 1 : 0;
    return thrown;
  }

  Ref<Npc> thrower;
  Ref<engine::Transform> target;
  Ref<engine::Transform> hand;
  std::vector<Ref<engine::SceneObject>> grenades;
};

TEST_F(ThrowGrenadesActionTest, ReleaseAtAQuarterThenFinishAtTheEnd) {
  MakeGrenadePool(2);
  Enter(*thrower, ActionEnum::ThrowGrenades);
  EXPECT_TRUE(Shown("Grenade"));
  EXPECT_FALSE(Shown("AKMS"));
  // The row at 1.5 jumps past the release point and must still throw, yet it does not finish the
  // action, although 1.0 does so in the last row. The row at 0.8 shows that no second grenade
  // follows.
  for (const auto& [time, thrown, finished] :
       {std::tuple{0.2f, 0, false}, {1.5f, 1, false}, {0.8f, 1, false}, {1.0f, 1, true}}) {
    Upper(*thrower, "ThrowGrenades", time);
    Execute(*thrower);
    EXPECT_EQ(ThrownCount(), thrown) << time;
    EXPECT_EQ(Finished(), finished) << time;
  }
  EXPECT_FALSE(Shown("Grenade"));
  Enter(*thrower, ActionEnum::Idle);
  EXPECT_TRUE(Shown("AKMS"));
}

TEST_F(ThrowGrenadesActionTest, GrenadeFliesAtTheDistanceAsSpeedWithALift) {
  MakeGrenadePool(1);
  Enter(*thrower, ActionEnum::ThrowGrenades);
  Upper(*thrower, "ThrowGrenades", 0.25f);
  Execute(*thrower);
  ASSERT_EQ(ThrownCount(), 1);
  Ref<engine::Rigidbody> grenade = grenades[0]->GetComponent<engine::Rigidbody>();
  const Vector3 self = thrower->transform().position();
  // Positions are read back instead of taken from the setup, since the spawned bodies may have
  // shifted slightly.
  const float distance = Vector3::Distance(target->position(), self);
  EXPECT_NEAR(distance, 10.0f, 0.05f);
  // With the thrower at the origin and the target at (0, 0, 10), the offset (0, 1.3, 10) is about
  // 10.08 long. Scaled to a speed of 10 it is about (0, 1.29, 9.92), and the lift makes it (0,
  // 3.29, 9.92). The distance is measured without the 1.3, so the speed before the lift is exactly
  // the distance.
  const Vector3 aim =
      (target->position() + Vector3(0.0f, 1.3f, 0.0f) - self).normalized() * distance +
      Vector3(0.0f, 2.0f, 0.0f);
  EXPECT_LT(Vector3::Distance(grenade->velocity(), aim), 1e-3f);
  EXPECT_LT(Vector3::Distance(grenade->transform().position(), hand->Find("Grenade")->position()),
            1e-4f);
}

TEST_F(ThrowGrenadesActionTest, ShippedGrenadeCarriesTheThrowersFuseDamageAndName) {
  MakeGrenadePool(1, true);
  Enter(*thrower, ActionEnum::ThrowGrenades);
  Upper(*thrower, "ThrowGrenades", 0.25f);
  Execute(*thrower);
  ASSERT_EQ(ThrownCount(), 1);
  Ref<GrenadeObject> fuse = grenades[0]->GetComponent<GrenadeObject>();
  Ref<ExplosiveObject> blast = grenades[0]->GetComponent<ExplosiveObject>();
  // Only shipped grenades can pass here, as the bare bodies get neither component.
  ASSERT_TRUE(fuse && blast);
  EXPECT_FLOAT_EQ(fuse->fuseTimeAmt, 4.0f);
  EXPECT_FLOAT_EQ(blast->explosionDamage, 100.0f);
  EXPECT_EQ(blast->m_NpcCamp, NpcCamp::Terrorist);
  EXPECT_EQ(blast->m_NpcName, thrower->NpcName());
}

TEST_F(ThrowGrenadesActionTest, EachEntryThrowsOnce) {
  // Three grenades for two throws leave one to spare, so a second release within an entry would
  // show in the count.
  MakeGrenadePool(3);
  for (int entry = 1; entry <= 2; ++entry) {
    Enter(*thrower, ActionEnum::ThrowGrenades);
    for (float time : {0.3f, 0.6f, 1.0f}) {
      Upper(*thrower, "ThrowGrenades", time);
      Execute(*thrower);
    }
    EXPECT_TRUE(Finished());
    EXPECT_EQ(ThrownCount(), entry);
  }
}

// No pool is made, so the step that reaches the release finds nothing to take. The action ends in
// that step, at 0.3, without waiting for 1.0.
TEST_F(ThrowGrenadesActionTest, WithNoGrenadeToSpareTheThrowIsEmptyAndEnds) {
  Enter(*thrower, ActionEnum::ThrowGrenades);
  Upper(*thrower, "ThrowGrenades", 0.3f);
  Execute(*thrower);
  EXPECT_TRUE(Finished());
  EXPECT_FALSE(Shown("Grenade"));
}

TEST_F(ThrowGrenadesActionTest, WithNoTargetNothingIsThrownAndTheWeaponStays) {
  MakeGrenadePool(1);
  // The target is gone at once, before the entry, which then ends the action without a single
  // execute and without swapping the models.
  engine::DestroyImmediate(&target->gameObject());
  Enter(*thrower, ActionEnum::ThrowGrenades);
  EXPECT_TRUE(Finished());
  EXPECT_FALSE(Shown("Grenade"));
  EXPECT_TRUE(Shown("AKMS"));
}

TEST_F(ThrowGrenadesActionTest, LeftBeforeTheReleaseKeepsTheGrenadeInHand) {
  Enter(*thrower, ActionEnum::ThrowGrenades);
  Upper(*thrower, "ThrowGrenades", 0.1f);
  Execute(*thrower);
  Enter(*thrower, ActionEnum::Idle);
  EXPECT_TRUE(Shown("Grenade"));
  EXPECT_TRUE(Shown("AKMS"));
}

TEST_F(ThrowGrenadesActionTest, BlastDamageIsTheBlackboardsOr200) {
  auto& throw_ = ActionOf<ThrowGrenadesAction>(*thrower, ActionEnum::ThrowGrenades);
  // The key is erased so that the entry has to fall back on 200; a value left there by the spawn
  // would hide the fallback.
  thrower->GameData()->erase(std::string(GameDataKey(GameDataType::GrenadeDamage)));
  Enter(*thrower, ActionEnum::ThrowGrenades);
  EXPECT_EQ(throw_.m_Damage, 200);
  SetBlackboard(*thrower, GameDataType::GrenadeDamage, 100);
  // A new entry is made after the change, as the entry is where the damage is read.
  Enter(*thrower, ActionEnum::ThrowGrenades);
  EXPECT_EQ(throw_.m_Damage, 100);
}

}  // namespace
