/*
 * Sends a ball through a trigger zone and checks that its entry enables a ledge collider that
 * starts disabled. The fixture links the zone to the ledge and leaves the ball at rest at the
 * origin; each test then sets its speed and runs frames to carry it in.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "player/scenery/EdgeClimbTriggerActivate.h"
#include "support/GameTest.h"

namespace {

class EdgeClimb : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    auto zoneObject = engine::SceneObject::Create("LedgeZone");
    zoneObject->transform().SetPosition({0, 0, 5});
    auto zone = zoneObject->AddComponent<engine::BoxCollider>();
    // Centred on z = 5, the zone reaches from 4 to 6, so a ball of radius 0.3 first touches it at
    // z = 3.7.
    zone->size = {2, 2, 2};
    zone->isTrigger = true;
    activator = zoneObject->AddComponent<EdgeClimbTriggerActivate>();

    auto ledgeObject = engine::SceneObject::Create("Ledge");
    ledgeObject->transform().SetPosition({0, 3, 5});
    ledge = ledgeObject->AddComponent<engine::BoxCollider>();
    ledge->SetEnabled(false);
    activator->triggerToActivate = ledge;

    auto ballObject = engine::SceneObject::Create("Ball");
    ball = ballObject->AddComponent<engine::SphereCollider>();
    ball->radius = 0.3f;
    body = ballObject->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    Steps(1);
  }

  // Each frame lasts one fixed time step, so the distance travelled follows from the count: 20
  // frames at 5 m/s are 2 m.
  static void Steps(int count) {
    for (int i = 0; i < count; ++i) engine::FrameLoop::RunFrame(engine::Time::fixedDeltaTime());
  }

  engine::Ref<EdgeClimbTriggerActivate> activator;
  engine::Ref<engine::BoxCollider> ledge;
  engine::Ref<engine::SphereCollider> ball;
  engine::Ref<engine::Rigidbody> body;
};

}  // namespace

TEST_F(EdgeClimb, EnteringTheZoneSwitchesOnTheLedge) {
  body->SetVelocity({0, 0, 5});
  Steps(20);  // 2 m: still short of the zone
  EXPECT_FALSE(ledge->enabled());
  Steps(30);
  EXPECT_TRUE(ledge->enabled());
  // 150 frames in all take the ball to about 15 m, well beyond the zone's far side at 6.
  Steps(100);  // leaving again does not switch it back off
  EXPECT_TRUE(ledge->enabled());
}

TEST_F(EdgeClimb, AZoneWithoutALedgeIgnoresVisitors) {
  // The ball still enters the zone, so the activator must cope with an empty reference; the ledge
  // stays off because nothing links to it.
  activator->triggerToActivate = {};
  body->SetVelocity({0, 0, 5});
  Steps(60);
  EXPECT_FALSE(ledge->enabled());
}
