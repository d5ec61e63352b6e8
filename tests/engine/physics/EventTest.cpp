#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/scene/Lifetime.h"

using engine::Physics;
using engine::Vector3;
using Calls = std::vector<std::string>;

class EventTest : public PhysicsTest {};

TEST_F(EventTest, TriggerEnterAndExitFireOnceEachForABodyPassingThrough) {
  auto zone = Box("Zone", {0, 0, 5}, {2, 2, 2});
  zone->isTrigger = true;
  auto zoneLog = zone->gameObject().AddComponent<ContactLog>();
  auto ball = Sphere("Ball", {0, 0, 0}, 0.3f);
  auto ballLog = ball->gameObject().AddComponent<ContactLog>();
  auto body = Body(*ball);
  body->useGravity = false;
  Steps(1);
  body->SetVelocity({0, 0, 5});
  Steps(150);  // three seconds: 15 m, well past the zone
  EXPECT_EQ(zoneLog->calls, (Calls{"TriggerEnter Ball", "TriggerExit Ball"}));
  EXPECT_EQ(ballLog->calls, (Calls{"TriggerEnter Zone", "TriggerExit Zone"}));
  EXPECT_FALSE(zoneLog->outsidePhysicsStep);
  // About 2.6 m inside at 5 m/s and 50 steps a second.
  EXPECT_GT(zoneLog->stays, 15);
  EXPECT_LT(zoneLog->stays, 35);
  EXPECT_NEAR(ball->transform().position().z, 15.0f, 0.1f);
}

TEST_F(EventTest, StaticTriggersNeedABodyOnOneSide) {
  auto zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
  zone->isTrigger = true;
  auto log = zone->gameObject().AddComponent<ContactLog>();
  Box("Crate", {0, 0, 0}, {1, 1, 1});
  auto carried = Sphere("Carried", {0, 0, 0}, 0.2f);
  Body(*carried)->isKinematic = true;
  Steps(3);
  EXPECT_EQ(log->calls, (Calls{"TriggerEnter Carried"}));
}

TEST_F(EventTest, CollisionEnterReportsContactOnTheSurface) {
  auto ground = Ground();
  auto groundLog = ground->gameObject().AddComponent<ContactLog>();
  auto ball = Sphere("Ball", {2, 1, 3}, 0.5f);
  auto ballLog = ball->gameObject().AddComponent<ContactLog>();
  Body(*ball);
  Steps(60);
  ASSERT_EQ(ballLog->calls, (Calls{"CollisionEnter Ground"}));
  ASSERT_EQ(groundLog->calls, (Calls{"CollisionEnter Ball"}));
  EXPECT_FALSE(ballLog->outsidePhysicsStep);
  EXPECT_GT(ballLog->stays, 0);
  const engine::Collision& hit = ballLog->enters[0];
  ASSERT_GT(hit.contactCount(), 0);
  EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.02f);
  EXPECT_NEAR(hit.GetContact(0).point.x, 2.0f, 0.02f);
  EXPECT_EQ(hit.GetContact(0).normal, Vector3(0, 1, 0));
  EXPECT_EQ(hit.collider, engine::Ref<engine::Collider>(ground));
  EXPECT_FALSE(hit.rigidbody);
  EXPECT_GT(hit.relativeVelocity.y, 1.0f);  // the ground comes up at the falling ball
  const engine::Collision& seen = groundLog->enters[0];
  ASSERT_GT(seen.contactCount(), 0);
  // The ground sees the point on the ball, which may have sunk in by up to a step's fall.
  EXPECT_NEAR(seen.GetContact(0).point.y, 0.0f, 0.15f);
  EXPECT_NEAR(seen.GetContact(0).point.x, 2.0f, 0.02f);
  EXPECT_EQ(seen.GetContact(0).normal, Vector3(0, -1, 0));
  EXPECT_TRUE(seen.rigidbody);
}

TEST_F(EventTest, CollisionExitWhenTheBodyLeaves) {
  Ground();
  auto ball = Sphere("Ball", {0, 0.5f, 0}, 0.5f);
  auto log = ball->gameObject().AddComponent<ContactLog>();
  auto body = Body(*ball);
  Steps(5);
  body->SetVelocity({0, 8, 0});
  Steps(10);
  EXPECT_EQ(log->calls, (Calls{"CollisionEnter Ground", "CollisionExit Ground"}));
}

// Destroys whatever enters its trigger, as a pickup does.
class Collector : public engine::Component {
 public:
  static void Describe(engine::Fields&) {}
  int collected = 0;
  void OnTriggerEnter(engine::Collider& other) override {
    ++collected;
    engine::DestroyImmediate(engine::Ref<engine::SceneObject>(other.gameObject()));
  }
};

TEST_F(EventTest, ObjectsDestroyedInACallbackEndWithoutFurtherCalls) {
  auto pickup = Box("Pickup", {0, 0, 0}, {2, 2, 2});
  pickup->isTrigger = true;
  auto collector = pickup->gameObject().AddComponent<Collector>();
  for (int i = 0; i < 3; ++i) {
    auto ball = Sphere("Ball", {0.2f * i, 0, 0}, 0.2f);
    Body(*ball)->useGravity = false;
    ball->gameObject().AddComponent<ContactLog>();
  }
  Steps(3);
  EXPECT_EQ(collector->collected, 3);
  EXPECT_FALSE(engine::SceneObject::Find("Ball"));
}

TEST_F(EventTest, DisabledColliderDropsItsPairsAndEntersAgainWhenEnabled) {
  auto zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
  zone->isTrigger = true;
  auto log = zone->gameObject().AddComponent<ContactLog>();
  auto ball = Sphere("Ball", {0, 0, 0}, 0.2f);
  Body(*ball)->useGravity = false;
  Steps(2);
  ball->SetEnabled(false);
  Steps(2);
  ball->SetEnabled(true);
  Steps(2);
  EXPECT_EQ(log->calls, (Calls{"TriggerEnter Ball", "TriggerEnter Ball"}));
}

TEST_F(EventTest, ChildCollidersReportToTheirBodysObjectToo) {
  auto root = engine::SceneObject::Create("Npc");
  auto rootLog = root->AddComponent<ContactLog>();
  auto body = root->AddComponent<engine::Rigidbody>();
  body->isKinematic = true;
  auto hand = Sphere("Hand", {0, 0, 0}, 0.2f);
  hand->transform().SetParent(root->transform());
  auto zone = Box("Zone", {0, 0, 0}, {1, 1, 1});
  zone->isTrigger = true;
  Steps(2);
  EXPECT_EQ(rootLog->calls, (Calls{"TriggerEnter Zone"}));
}

TEST_F(EventTest, IgnoringATouchingPairEndsItAndLayerChangesKeepOthersGoing) {
  auto zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
  zone->isTrigger = true;
  auto log = zone->gameObject().AddComponent<ContactLog>();
  auto ball = Sphere("Ball", {0, 0, 0}, 0.2f);
  Body(*ball)->useGravity = false;
  Steps(2);
  ball->gameObject().SetLayer(13);  // still collides with layer 0
  Steps(2);
  Physics::IgnoreCollision(*ball, *zone);
  Steps(2);
  EXPECT_EQ(log->calls, (Calls{"TriggerEnter Ball", "TriggerExit Ball"}));
}

// Address order changes with the allocator and the build; the calls must not. Colliders of
// different sizes come from different allocator pools, and freed spacers leave holes that later
// objects fill, so address order here differs from creation order in most builds.
TEST_F(EventTest, CallsOfOneStepFollowTheCollidersCreationOrder) {
  auto zone = Box("Zone", {0, 0, 0}, {10, 10, 10});
  zone->isTrigger = true;
  auto log = zone->gameObject().AddComponent<ContactLog>();
  for (int i = 0; i < 4; ++i) {
    engine::DestroyImmediate(
        engine::Ref<engine::SceneObject>(Box("Spacer", {50, 0, 0}, {1, 1, 1})->gameObject()));
  }
  Calls expected;
  for (int i = 0; i < 6; ++i) {
    const std::string name = "Visitor" + std::to_string(i);
    const Vector3 at{static_cast<float>(i) - 3.0f, 0, 0};
    engine::Collider& visitor = i % 2 == 0 ? static_cast<engine::Collider&>(*Sphere(name, at, 0.3f))
                                           : *Box(name, at, {0.5f, 0.5f, 0.5f});
    Body(visitor)->isKinematic = true;
    expected.push_back("TriggerEnter " + name);
  }
  Steps(1);
  EXPECT_EQ(log->calls, expected);
}

// A figure that creeps and pauses keeps inside its loose box in the world's tree and settles
// between moves; it must still meet a trigger, and be found by rays, where its shape really is.
TEST_F(EventTest, AKinematicBodyCreepingWithPausesMeetsATriggerWhereItsShapeIs) {
  auto zone = Box("Zone", {0, 0, 2}, {1, 1, 1});
  zone->isTrigger = true;
  auto log = zone->gameObject().AddComponent<ContactLog>();
  auto walker = Sphere("Walker", {0, 0, 0}, 0.25f);
  Body(*walker)->isKinematic = true;
  Steps(5);
  for (int i = 1; i <= 35; ++i) {
    const float z = 0.1f * static_cast<float>(i);
    walker->transform().SetPosition({0, 0, z});
    Steps(1);
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit, 20.0f, ~0,
                                 engine::QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(hit.point.z, z - 0.25f, 1e-4f);
    Steps(3);
    // The sphere overlaps the zone while its centre is within 0.75 of the zone's.
    const std::size_t calls = z < 1.25f ? 0 : z < 2.75f ? 1 : 2;
    EXPECT_EQ(log->calls.size(), calls) << "at " << z;
  }
  EXPECT_EQ(log->calls, (Calls{"TriggerEnter Walker", "TriggerExit Walker"}));
}
