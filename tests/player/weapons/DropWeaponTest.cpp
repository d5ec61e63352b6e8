/*
 * Creates weapon drops and checks their form, how long they last and when they tell the HUD to
 * show or hide the pick-up button. The fixture records view events 22, show, and 23, hide, as text
 * such as "22:MP5", so a test can compare both the order and the number of messages. Walkers are
 * teleported in and out of the trigger, and frames are stepped so that the contacts are noticed.
 */
#include "player/weapons/DropWeapon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Payload.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameLayers.h"
#include "framework/ViewDispatcher.h"
#include "support/GameTest.h"

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

namespace {

class DropWeaponTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (int id : {22, 23})
      HxFramework::MVC::ViewDispatcher::Instance().AddEventListener(
          id, HxFramework::BasicHandler<engine::Payload>([this, id](const engine::Payload& p) {
            // Both events go into one list, so an event that is repeated, missing or out of order
            // makes the comparison fail.
            events.push_back(std::to_string(id) + ":" + engine::PayloadCast<std::string>(p));
          }));
  }

  // A kinematic sphere on the layer, standing 5 units from the origin.
  static Ref<SceneObject> Walker(int layer) {
    Ref<SceneObject> walker = SceneObject::Create("Walker");
    walker->SetLayer(layer);
    walker->transform().SetPosition({0.0f, 0.0f, 5.0f});
    walker->AddComponent<engine::SphereCollider>();
    auto body = walker->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    body->isKinematic = true;
    engine::Physics::SyncTransforms();
    return walker;
  }

  // Checks the object and its whole subtree, because a model part left on another layer would
  // escape a check of the root alone.
  static bool AllOnLayer(engine::Transform& t, int layer) {
    if (t.gameObject().layer() != layer) return false;
    for (int i = 0; i < t.childCount(); ++i)
      if (!AllOnLayer(*t.GetChild(i), layer)) return false;
    return true;
  }

  std::vector<std::string> events;
};

TEST_F(DropWeaponTest, MakesASpinningTriggerOnTheDropLayer) {
  Ref<engine::Transform> drop = DropWeapon::CreateDropWeapon({1.0f, 0.0f, 2.0f}, "AKMS", false);
  ASSERT_TRUE(drop);
  EXPECT_EQ(drop->position(), (Vector3{1.0f, 0.0f, 2.0f}));
  EXPECT_EQ(drop->gameObject().name, "AKMS");
  EXPECT_TRUE(AllOnLayer(*drop, 28));
  auto capsule = drop->GetComponent<engine::CapsuleCollider>();
  ASSERT_TRUE(capsule);
  EXPECT_TRUE(capsule->isTrigger);
  EXPECT_FLOAT_EQ(capsule->radius, 1.0f);
  Ref<DropWeapon> weapon = drop->GetComponent<DropWeapon>();
  EXPECT_EQ(weapon->WeaponName, "AKMS");

  Step(30);  // half a second at 180 degrees a second
  EXPECT_NEAR(drop->eulerAngles().y, 90.0f, 1.0f);
}

// The name is changed on both the object and the WeaponName field, so the events and lookups that
// use either one agree.
TEST_F(DropWeaponTest, AnAwmDropIsTheAwp) {
  Ref<engine::Transform> drop = DropWeapon::CreateDropWeapon(Vector3::zero(), "AWM", false);
  ASSERT_TRUE(drop);
  EXPECT_EQ(drop->gameObject().name, "AWP");
  EXPECT_EQ(drop->GetComponent<DropWeapon>()->WeaponName, "AWP");
}

// An unknown weapon gives an empty reference, which callers have to check before using the drop.
TEST_F(DropWeaponTest, AWeaponWithoutModelMakesNoDrop) {
  EXPECT_FALSE(DropWeapon::CreateDropWeapon(Vector3::zero(), "NoSuchGun", false));
}

TEST_F(DropWeaponTest, ATimedDropVanishesAfterTenSecondsAndHidesTheButton) {
  Ref<engine::Transform> drop = DropWeapon::CreateDropWeapon(Vector3::zero(), "M9", false);
  // The last argument makes a drop permanent. It lies 20 units away so the two drops stay apart.
  Ref<engine::Transform> lasting = DropWeapon::CreateDropWeapon({20.0f, 0.0f, 0.0f}, "M9", true);
  Step(9 * 60);
  EXPECT_TRUE(drop);
  EXPECT_TRUE(events.empty());
  // At 60 steps a second this brings the total to 602 steps, just past ten seconds. The hide event
  // is sent even though no player ever came near.
  Step(62);
  EXPECT_FALSE(drop);
  EXPECT_EQ(events, (std::vector<std::string>{"23:M9"}));
  EXPECT_TRUE(lasting);

  // Taking a permanent drop goes through the same call, which must leave the object in place; the
  // step gives a delayed destruction the chance to show.
  lasting->GetComponent<DropWeapon>()->DesDropWeapon();
  Step();
  EXPECT_TRUE(lasting) << "a permanent drop can be taken again";
}

TEST_F(DropWeaponTest, ThePlayerWalkingInShowsAndWalkingOutHidesTheButton) {
  DropWeapon::CreateDropWeapon(Vector3::zero(), "MP5", true);
  Ref<SceneObject> player = Walker(HxFramework::GameLayers::Player);
  // At 5 units the walker is outside the trigger, so these frames prove that merely being in the
  // scene sends nothing.
  Step(2);
  EXPECT_TRUE(events.empty());

  player->transform().SetPosition(Vector3::zero());
  Step(2);
  EXPECT_EQ(events, (std::vector<std::string>{"22:MP5"}));
  player->transform().SetPosition({0.0f, 0.0f, 5.0f});
  Step(2);
  EXPECT_EQ(events, (std::vector<std::string>{"22:MP5", "23:MP5"}));
}

// A bot or a corpse at a drop must not offer it to a player across the map: of everything
// standing in the drop, only the player's root tells the HUD.
TEST_F(DropWeaponTest, NothingButThePlayerOffersTheDrop) {
  using HxFramework::GameLayers;
  DropWeapon::CreateDropWeapon(Vector3::zero(), "MP5", true);
  for (const int layer :
       {GameLayers::Default, GameLayers::PlayerBody, GameLayers::Terrorist, GameLayers::Police,
        GameLayers::NpcBody, GameLayers::DropWeapon, GameLayers::Player}) {
    // Each walker starts outside and is then moved to the drop, so all seven enter together; a
    // single event in the list means the other six layers were ignored.
    Walker(layer)->transform().SetPosition(Vector3::zero());
  }
  Step(2);
  EXPECT_EQ(events, (std::vector<std::string>{"22:MP5"}));
}

}  // namespace
