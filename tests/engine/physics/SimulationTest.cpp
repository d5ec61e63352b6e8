/*
 * Runs small physics scenes in fixed steps of 0.02 s and compares the outcome with motion worked
 * out by hand. The scenes come from helpers of PhysicsTest: Ground, Box and Sphere place
 * colliders, Body adds a rigid body and Steps advances the world. Forces and moved transforms go
 * in between steps, and velocities, positions or ray hits are read back afterwards. Gravity,
 * ignored layer pairs and query settings are static, so they are shared across scenes until
 * StaticState::ResetAll restores the defaults.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"
#include "engine/core/StaticState.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/ObjectCloner.h"

using engine::ForceMode;
using engine::Physics;
using engine::Vector3;

class SimulationTest : public PhysicsTest {};

TEST_F(SimulationTest, DroppedBodyComesToRestOnTheGround) {
  Ground();
  auto ball = Sphere("Ball", {0, 3, 0}, 0.5f);
  auto body = Body(*ball);
  // The fall takes about 37 steps; the bounce and push-out of the landing must be over by 60.
  int lastMoving = 0;
  // lastMoving keeps the last step with a vertical speed of 0.1 or more, so a single late twitch
  // is enough to raise it. The lower bound of 30 catches a ball that never fell, the upper one a
  // ball that keeps jittering on the ground.
  for (int step = 1; step <= 150; ++step) {
    Steps(1);
    if (std::abs(body->velocity().y) >= 0.1f) lastMoving = step;
  }
  EXPECT_GT(lastMoving, 30);
  EXPECT_LT(lastMoving, 60);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
}

TEST_F(SimulationTest, FallMatchesGlobalGravityAndTheGravityFlag) {
  Physics::gravity = {0, -5, 0};
  auto falling = Body(*Sphere("Falling", {0, 100, 0}, 0.5f));
  auto floating = Body(*Sphere("Floating", {5, 100, 0}, 0.5f));
  floating->useGravity = false;
  Steps(50);  // one second
  // The exact fall after one second is 5 / 2 = 2.5. Adding up the new speed step by step gives
  // 0.002 * (1 + 2 + ... + 50) = 2.55 instead, and the tolerance of 0.1 admits both.
  EXPECT_NEAR(falling->velocity().y, -5.0f, 0.05f);
  EXPECT_NEAR(falling->transform().position().y, 97.5f, 0.1f);
  EXPECT_EQ(floating->velocity(), Vector3::zero());
  EXPECT_NEAR(floating->transform().position().y, 100.0f, 1e-4f);
}

struct ForceCase {
  ForceMode mode;
  float expectedSpeed;  // after one 0.02 s step, push of 10 on a 2 kg body
};

// WithParamInterface is mixed in rather than TestWithParam, because SimulationTest already is a
// gtest fixture and TestWithParam would bring in a second testing::Test base.
class ForceTable : public SimulationTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceTable, ModesScaleByMassAndTime) {
  auto body = Body(*Sphere("Ball", {0, 10, 0}, 0.5f), 2.0f);
  body->useGravity = false;
  Steps(1);
  body->AddForce({10, 0, 0}, GetParam().mode);
  Steps(1);
  EXPECT_NEAR(body->velocity().x, GetParam().expectedSpeed, 1e-3f);
}

// Force and Acceleration act over the length of the step, the other two at once, and Force and
// Impulse are divided by the mass: 10 / 2 * 0.02 = 0.1, 10 * 0.02 = 0.2, 10 / 2 = 5, and plain 10.
INSTANTIATE_TEST_SUITE_P(Modes, ForceTable,
                         ::testing::Values(ForceCase{ForceMode::Force, 0.1f},
                                           ForceCase{ForceMode::Acceleration, 0.2f},
                                           ForceCase{ForceMode::Impulse, 5.0f},
                                           ForceCase{ForceMode::VelocityChange, 10.0f}));

// The speed fades linearly to zero at the radius: 10 * (1 - 1 / 4) = 7.5 at distance 1, 5 at 2,
// 2.5 at 3, and nothing at 5. Distance is taken to the centre of the sphere; measured to its
// surface, the first target would get 10 * (1 - 0.8 / 4) = 8.
TEST_F(SimulationTest, ExplosionPushesAwayWithLinearFadeAndLift) {
  struct Target {
    Vector3 position;
    float expectedSpeed;
  };
  // Force 10 as a velocity change, radius 4, centred at the origin.
  const Target targets[] = {
      {{1, 0, 0}, 7.5f}, {{0, 0, 2}, 5.0f}, {{-3, 0, 0}, 2.5f}, {{5, 0, 0}, 0.0f}};
  std::vector<engine::Ref<engine::Rigidbody>> bodies;
  for (const Target& target : targets) {
    auto body = Body(*Sphere("Target", target.position, 0.2f));
    body->useGravity = false;
    bodies.push_back(body);
  }
  Steps(1);
  for (const auto& body : bodies)
    body->AddExplosionForce(10, {0, 0, 0}, 4, 0, ForceMode::VelocityChange);
  // No step runs between the push and this read, so a velocity change has to show in velocity()
  // immediately.
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    const Vector3 v = bodies[i]->velocity();
    EXPECT_NEAR(v.magnitude(), targets[i].expectedSpeed, 1e-3f) << i;
    // A target out of range has zero velocity and therefore no direction to compare.
    if (targets[i].expectedSpeed > 0) {
      EXPECT_EQ(v.normalized(), targets[i].position.normalized()) << i;
    }
  }
  // An upward modifier moves the centre down for the direction only, not for the fade.
  auto lifted = Body(*Sphere("Lifted", {3, 0, 8}, 0.2f));
  lifted->useGravity = false;
  Steps(1);
  // The fade uses the true distance 3, so the speed is 10 * (1 - 3 / 4) = 2.5. The direction runs
  // from the lowered centre (0, -3, 8) to (3, 0, 8), which is (3, 3, 0) and makes x and y equal.
  // From the lowered centre the distance would be 4.24, outside the radius, and the speed zero.
  lifted->AddExplosionForce(10, {0, 0, 8}, 4, 3, ForceMode::VelocityChange);
  const Vector3 v = lifted->velocity();
  EXPECT_NEAR(v.magnitude(), 2.5f, 1e-3f);
  EXPECT_NEAR(v.x, v.y, 1e-3f);
  EXPECT_GT(v.y, 0.0f);
}

TEST_F(SimulationTest, KinematicCollidersFollowTransformsAndDynamicBodiesWriteBack) {
  auto door = Box("Door", {0, 1, 5}, {2, 2, 0.2f});
  auto doorBody = Body(*door);
  doorBody->isKinematic = true;
  auto ball = Sphere("Ball", {10, 5, 0}, 0.5f);
  auto ballBody = Body(*ball);
  Steps(5);
  EXPECT_LT(ball->transform().position().y, 5.0f);
  EXPECT_EQ(doorBody->velocity(), Vector3::zero());

  door->transform().SetPosition({0, 1, 8});
  ball->transform().SetPosition({20, 5, 0});  // a teleport keeps the body's velocity
  // After five steps the fall speed is about -0.98. Had the teleport cleared it, the next step
  // would leave only about -0.2, which is greater than this value and fails the check below.
  const float speed = ballBody->velocity().y;
  Steps(1);
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 20.0f));
  EXPECT_EQ(hit.collider, engine::Ref<engine::Collider>(door));
  // The door's centre is at z = 8 and it is 0.2 thick, so its near face lies at 7.9. Its old place
  // at z = 5 would give 4.9.
  EXPECT_NEAR(hit.distance, 7.9f, 1e-3f);
  EXPECT_NEAR(ball->transform().position().x, 20.0f, 1e-4f);
  EXPECT_LT(ballBody->velocity().y, speed);
  EXPECT_LT(ball->transform().position().y, 5.0f);
}

TEST_F(SimulationTest, RagdollSwitchMakesKinematicBodiesFall) {
  auto limb = Body(*Box("Limb", {0, 5, 0}, {0.2f, 0.6f, 0.2f}));
  limb->isKinematic = true;
  Steps(10);
  EXPECT_NEAR(limb->transform().position().y, 5.0f, 1e-4f);
  limb->isKinematic = false;
  // Ten steps are 0.2 s, enough for a fall of about 0.2 from height 5, so the limit of 4.9 is
  // passed with room to spare.
  Steps(10);
  EXPECT_LT(limb->transform().position().y, 4.9f);
  limb->isKinematic = true;
  // The height is taken right after the switch and before the next step, so the check also catches
  // a body that coasts on with its old fall speed.
  const float frozen = limb->transform().position().y;
  Steps(10);
  EXPECT_NEAR(limb->transform().position().y, frozen, 1e-4f);
}

TEST_F(SimulationTest, FrozenRotationAndSpinLimit) {
  Ground();
  auto box = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
  auto body = Body(*box);
  body->SetFreezeRotation(true);
  EXPECT_TRUE(body->freezeRotation());
  Steps(1);
  // The push hits the top of the crate, 0.5 above its centre, so without the freeze it would have
  // a lever arm to tip the crate over.
  body->AddForceAtPosition({0, 0, 50}, {0, 1, 0}, ForceMode::Impulse);
  Steps(5);
  EXPECT_EQ(box->transform().rotation(), engine::Quaternion::identity());

  auto spinner = Body(*Sphere("Spinner", {5, 10, 0}, 0.5f));
  spinner->useGravity = false;
  spinner->maxAngularVelocity = 10;
  Steps(1);
  // The torque asks for a spin of 1000, and the step has to bring it down to the limit of 10. The
  // later SetAngularVelocity stays under the limit and is read back without a step.
  spinner->AddTorque({0, 1000, 0}, ForceMode::VelocityChange);
  Steps(1);
  EXPECT_NEAR(spinner->angularVelocity().magnitude(), 10.0f, 1e-3f);
  spinner->SetAngularVelocity({0, 0, 3});
  EXPECT_NEAR(spinner->angularVelocity().z, 3.0f, 1e-4f);
}

struct IgnoreCase {
  const char* label;
  bool ignoreLayers;
  bool ignorePair;
  bool fallsThrough;
};

class IgnoreTable : public SimulationTest, public ::testing::WithParamInterface<IgnoreCase> {};

TEST_P(IgnoreTable, IgnoredPairsPassThrough) {
  auto ground = Ground();
  auto ball = Sphere("Ball", {0, 1, 0}, 0.5f, 13);
  Body(*ball);
  if (GetParam().ignoreLayers) Physics::IgnoreLayerCollision(13, 31);
  if (GetParam().ignorePair) Physics::IgnoreCollision(*ball, *ground);
  // The getters are asked with the pair the other way round from the setters, since an ignored
  // pair has no order.
  EXPECT_EQ(Physics::GetIgnoreLayerCollision(31, 13), GetParam().ignoreLayers);
  EXPECT_EQ(Physics::GetIgnoreCollision(*ground, *ball), GetParam().ignorePair);
  Steps(50);
  // In one second a free ball drops about 5 from height 1 and ends far below -1, while a ball that
  // is stopped rests at its radius, 0.5.
  EXPECT_EQ(ball->transform().position().y < -1.0f, GetParam().fallsThrough);
  // Queries still see ignored colliders.
  EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10.0f, 1 << 31));
}

// The label becomes part of the test name, so it has to be unique and made of characters gtest
// accepts in names.
INSTANTIATE_TEST_SUITE_P(Pairs, IgnoreTable,
                         ::testing::Values(IgnoreCase{"none", false, false, false},
                                           IgnoreCase{"layers", true, false, true},
                                           IgnoreCase{"colliders", false, true, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SimulationTest, UnignoringRestoresCollisionsOfBodiesAlreadyInside) {
  Ground();
  auto ball = Sphere("Ball", {0, 3, 0}, 0.5f, 13);
  Body(*ball);
  // The rule is set and cleared before the first step, with the ball still above the ground. The
  // landing shows that the cleared rule leaves nothing behind.
  Physics::IgnoreLayerCollision(13, 31);
  Physics::IgnoreLayerCollision(13, 31, false);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(13, 31));
  Steps(100);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
  // Layers run from 0 to 31, one bit each in a 32-bit mask, so 32 is the first number to be
  // refused.
  EXPECT_THROW(Physics::IgnoreLayerCollision(32, 0), engine::EngineError);
}

TEST_F(SimulationTest, BodyLandsOnAMeshCollider) {
  auto object = engine::SceneObject::Create("Ramp");
  object->SetLayer(31);
  auto mesh = object->AddComponent<engine::MeshCollider>();
  // Four corners form a flat square of two triangles. Both are wound so that (b - a) x (c - a)
  // points up; for the first this is (10, 0, 10) x (10, 0, 0) = (0, 100, 0). The soup repeats
  // shared corners, hence 2 * 3 = 6 points.
  mesh->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
  auto ball = Sphere("Ball", {0, 2, 0}, 0.5f);
  Body(*ball);
  Steps(100);
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
  std::vector<Vector3> soup;
  mesh->AppendWorldTriangles(soup);
  EXPECT_EQ(soup.size(), 6u);
}

TEST_F(SimulationTest, ScaleAndSizeChangesReshapeColliders) {
  auto box = Box("Crate", {0, 0, 5}, {1, 1, 1});
  box->transform().SetLocalScale({2, 2, 2});
  // No step runs in this test, so SyncTransforms is called after each change and before the query
  // that has to see it. Scale 2 makes the half depth 1, and the near face moves to 5 - 1 = 4.
  Physics::SyncTransforms();
  engine::RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10.0f));
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
  // Size and scale multiply: 3 * 2 / 2 = 3 is the new half depth, so the near face is at 5 - 3 =
  // 2.
  box->size = {1, 1, 3};
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10.0f));
  EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
  EXPECT_NEAR(box->bounds().extents.z, 3.0f, 1e-2f);
  std::vector<Vector3> soup;
  box->AppendWorldTriangles(soup);
  // Six faces of two triangles with three points each give 36. The first point belongs to the near
  // face, at z = 2.
  ASSERT_EQ(soup.size(), 36u);
  EXPECT_NEAR(soup[0].z, 2.0f, 1e-4f);
}

// Scenery left alone for many steps keeps its box out of the step's refresh, so a later move
// or resize must still reach the queries and the fall of a body at its new place.
TEST_F(SimulationTest, SceneryMovedAfterLongStillnessIsMetWhereItNowIs) {
  auto ledge = Box("Ledge", {0, 0, 0}, {2, 1, 2}, 31);
  Steps(30);
  ledge->transform().SetPosition({10, 0, 0});
  Steps(30);
  const int world = 1 << 31;
  engine::RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10.0f, world));
  ASSERT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, hit, 10.0f, world));
  // The ledge is 1 high and centred at 0, so its top is at 0.5 and the ray travels 4.5. The sphere
  // below stops with its centre one radius higher, at 1.0, after 4.0; the balls later come to rest
  // at that same height.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  ASSERT_TRUE(Physics::SphereCast({10, 5, 0}, 0.5f, {0, -1, 0}, hit, 10.0f, world));
  EXPECT_NEAR(hit.distance, 4.0f, 1e-2f);
  EXPECT_FALSE(Physics::SphereCast({0, 5, 0}, 0.5f, {0, -1, 0}, hit, 10.0f, world));

  auto lands = Sphere("Lands", {10, 3, 0}, 0.5f);
  Body(*lands);
  auto fallsThrough = Sphere("FallsThrough", {0, 3, 0}, 0.5f);
  Body(*fallsThrough);
  Steps(100);
  EXPECT_NEAR(lands->transform().position().y, 1.0f, 0.05f);
  EXPECT_LT(fallsThrough->transform().position().y, -1.0f);

  // Grown wider while the ball rests on it: a second ball beside the first lands too.
  ledge->size = {6, 1, 2};
  // The ledge covered x from 9 to 11 and now covers 7 to 13. A ball of radius 0.5 at x = 12 would
  // have missed the old box completely.
  Steps(30);
  auto beside = Sphere("Beside", {12, 3, 0}, 0.5f);
  Body(*beside);
  Steps(100);
  EXPECT_NEAR(beside->transform().position().y, 1.0f, 0.05f);
  EXPECT_NEAR(lands->transform().position().y, 1.0f, 0.05f);
}

TEST_F(SimulationTest, ClonesKeepColliderAndBodyFields) {
  // Three different sizes are used so that a clone with swapped axes would be noticed.
  auto box = Box("Crate", {0, 0, 5}, {1, 2, 3});
  box->isTrigger = true;
  auto body = Body(*box, 4.0f);
  body->isKinematic = true;
  auto copy = engine::Instantiate(engine::Ref<engine::SceneObject>(box->gameObject()));
  auto copyBox = copy->GetComponent<engine::BoxCollider>();
  auto copyBody = copy->GetComponent<engine::Rigidbody>();
  ASSERT_TRUE(copyBox && copyBody);
  EXPECT_EQ(copyBox->size, Vector3(1, 2, 3));
  EXPECT_TRUE(copyBox->isTrigger);
  EXPECT_EQ(copyBody->mass, 4.0f);
  EXPECT_TRUE(copyBody->isKinematic);
}

TEST_F(SimulationTest, ResetDropsTheWorldAndSettings) {
  Physics::gravity = {0, 0, 0};
  Physics::queriesHitTriggers = false;
  Physics::IgnoreLayerCollision(0, 31);
  Ground();
  // The reset has to remove the ground as well as the settings: the ray below would otherwise
  // still hit it.
  engine::StaticState::ResetAll();
  EXPECT_EQ(Physics::gravity, Vector3(0, -9.81f, 0));
  EXPECT_TRUE(Physics::queriesHitTriggers);
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 31));
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10.0f));
  // The step hook comes back with the new world.
  auto body = Body(*Sphere("Ball", {0, 10, 0}, 0.5f));
  // With default gravity ten steps give a speed of about -1.96. If the zero gravity set above had
  // survived, or the world were no longer stepped, it would stay at 0.
  Steps(10);
  EXPECT_LT(body->velocity().y, -1.0f);
}

struct FrictionCase {
  float boxFriction;
  engine::PhysicMaterialCombine boxCombine;
  float groundFriction;
  float expectedFriction;
};

class FrictionTable : public SimulationTest, public ::testing::WithParamInterface<FrictionCase> {};

TEST_P(FrictionTable, SlidingSlowsByTheCombinedFriction) {
  const FrictionCase& c = GetParam();
  auto ground = Ground();
  ground->material = std::make_shared<engine::PhysicMaterial>();
  ground->material->dynamicFriction = c.groundFriction;
  auto box = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
  box->material = std::make_shared<engine::PhysicMaterial>();
  box->material->dynamicFriction = c.boxFriction;
  // The ground's combine mode is left at its default, so the mode set on the box is the one that
  // decides.
  box->material->frictionCombine = c.boxCombine;
  auto body = Body(*box);
  body->SetFreezeRotation(true);
  // The crate settles on the ground before it gets its speed. Its rotation is frozen so that it
  // slides flat instead of tipping over.
  Steps(5);
  body->SetVelocity({5, 0, 0});
  Steps(50);
  // Friction takes off friction * 9.81 over the one second of sliding and can stop the crate but
  // not reverse it. A combined 0.3 leaves 5 - 2.94 = 2.06; 0.6 would take 5.89, so the result is
  // held at 0.
  const float expected = std::max(0.0f, 5.0f - c.expectedFriction * 9.81f);
  EXPECT_NEAR(body->velocity().x, expected, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(
    Combines, FrictionTable,
    ::testing::Values(FrictionCase{0.6f, engine::PhysicMaterialCombine::Average, 0.6f, 0.6f},
                      FrictionCase{0.0f, engine::PhysicMaterialCombine::Average, 0.6f, 0.3f},
                      // The walker's low-friction state while moving.
                      FrictionCase{0.01f, engine::PhysicMaterialCombine::Minimum, 0.6f, 0.01f},
                      FrictionCase{0.2f, engine::PhysicMaterialCombine::Multiply, 0.5f, 0.1f},
                      FrictionCase{1.0f, engine::PhysicMaterialCombine::Maximum, 0.0f, 1.0f}));

// Find returns null for a name that is not registered, and the failure message then tells which
// one it was.
TEST(PhysicsComponentNames, TemplatesCanNameEveryPhysicsComponent) {
  for (const char* name :
       {"BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider", "Rigidbody"}) {
    EXPECT_NE(engine::ComponentRegistry::Find(name), nullptr) << name;
  }
}

// The body exists before its collider does, so the shape has to be picked up afterwards for the
// ball to land at its radius.
TEST_F(SimulationTest, BodyTakesItsShapeFromCollidersAddedOrRemovedLater) {
  Ground();
  auto object = engine::SceneObject::Create("Ball");
  object->transform().SetPosition({0, 2, 0});
  auto body = object->AddComponent<engine::Rigidbody>();
  object->AddComponent<engine::SphereCollider>()->radius = 0.5f;
  Steps(100);
  EXPECT_NEAR(object->transform().position().y, 0.5f, 0.05f);
  // Without a collider the body still falls, through everything.
  engine::DestroyImmediate(object->GetComponent<engine::SphereCollider>());
  // From the resting height 0.5, one second at a starting speed of -1 leads to about 0.5 - 1 - 4.9
  // = -5.4, well below the ground.
  body->SetVelocity({0, -1, 0});
  Steps(50);
  EXPECT_LT(object->transform().position().y, -2.0f);
}
