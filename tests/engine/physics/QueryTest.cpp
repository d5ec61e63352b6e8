/*
 * Runs rays, segments, sphere and capsule casts and overlap checks against small scenes whose
 * distances can be worked out by hand. QueryTest builds one row of colliders along +z, and the
 * parameter tables run different masks, trigger settings and shapes over it; several further tests
 * add objects to the side of that row so that the two do not mix. Some tests change a collider's
 * place, layer, body or enabled state and ask again, and whether they sync, run a step or do
 * neither before asking is part of what they check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/physics/LayerMask.h"

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;

namespace {

constexpr int kWorld = 31;
constexpr int kNpc = 13;
constexpr int kLoot = 27;
constexpr int kAll = Physics::AllLayers;

// Bit(kWorld) sets the sign bit, so masks with the world layer are negative ints; read them as
// bits and do not compare them by size.
int Bit(int layer) { return 1 << layer; }

}  // namespace

// Along +z from the origin at height 1: a loot trigger (z 2), a crate on layer 0 (z 3), an NPC
// sphere on layer 13 (z 4) and a wall on the world layer (z 6), all on a world-layer ground.
class QueryTest : public PhysicsTest {
 protected:
  // Near faces lie at the centre less half the depth: 2 - 0.25 = 1.75 for Loot, 2.75 for Crate,
  // 3.75 for Npc and 6 - 0.5 = 5.5 for Wall. Expected distances in the tests below come from
  // these, so moving an object here changes many cases.
  void SetUp() override {
    PhysicsTest::SetUp();
    Ground();
    auto trigger = Box("Loot", {0, 1, 2}, {1, 1, 0.5f}, kLoot);
    trigger->isTrigger = true;
    Box("Crate", {0, 1, 3}, {1, 1, 0.5f}, 0);
    Sphere("Npc", {0, 1, 4}, 0.25f, kNpc);
    Box("Wall", {0, 1, 6}, {4, 4, 1}, kWorld);
  }
};

struct RayCase {
  const char* label;
  int mask;
  QueryTriggerInteraction triggers;
  bool globalHitsTriggers;
  const char* expected;  // "" = no hit
  float distance;
};

class RayTable : public QueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayTable, NearestAcceptedColliderIsHit) {
  const RayCase& c = GetParam();
  // Set for each case, so that no case depends on the value another one left in this static.
  Physics::queriesHitTriggers = c.globalHitsTriggers;
  RaycastHit hit;
  const bool found = Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100.0f, c.mask, c.triggers);
  ASSERT_EQ(found, std::string(c.expected) != "");
  EXPECT_EQ(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100.0f, c.mask, c.triggers), found);
  if (!found) return;
  EXPECT_EQ(hit.collider->name(), c.expected);
  EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
  EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
  EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
  EXPECT_EQ(hit.transform.get(), &hit.collider->transform());
  EXPECT_FALSE(hit.rigidbody);
}

// A trigger is accepted under Collide whatever the global says, refused under Ignore, and under
// UseGlobal follows the global. With Loot left out the ray goes on to Crate at 2.75; with layer 0
// left out too it reaches Npc at 3.75.
INSTANTIATE_TEST_SUITE_P(
    Masks, RayTable,
    ::testing::Values(
        RayCase{"everything", kAll, QueryTriggerInteraction::UseGlobal, true, "Loot", 1.75f},
        RayCase{"triggers ignored", kAll, QueryTriggerInteraction::Ignore, true, "Crate", 2.75f},
        RayCase{"global off", kAll, QueryTriggerInteraction::UseGlobal, false, "Crate", 2.75f},
        RayCase{"collide overrides global", kAll, QueryTriggerInteraction::Collide, false, "Loot",
                1.75f},
        RayCase{"loot excluded", kAll & ~Bit(kLoot), QueryTriggerInteraction::UseGlobal, true,
                "Crate", 2.75f},
        RayCase{"npc and world", Bit(kNpc) | Bit(kWorld), QueryTriggerInteraction::UseGlobal, true,
                "Npc", 3.75f},
        RayCase{"world only", Bit(kWorld), QueryTriggerInteraction::UseGlobal, true, "Wall", 5.5f},
        RayCase{"loot only but ignored", Bit(kLoot), QueryTriggerInteraction::Ignore, true, "", 0},
        RayCase{"no layers", 0, QueryTriggerInteraction::UseGlobal, true, "", 0}),
    [](const auto& info) {
      // GoogleTest wants letters, digits and underscores in parameter names, so the blanks in the
      // labels are replaced.
      std::string name = info.param.label;
      for (char& ch : name) {
        if (ch == ' ') ch = '_';
      }
      return name;
    });

TEST_F(QueryTest, RayStopsAtMaxDistanceAndIgnoresZeroDirection) {
  // 1.7 and 1.8 lie on either side of Loot's face at 1.75. Crate starts at 2.75, so the second ray
  // can succeed only by hitting the trigger with the default mask and trigger setting.
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 1.7f));
  EXPECT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 1.8f));
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 0}, 100.0f));
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 0.0f));
  RaycastHit hit;
  // Unbounded rays reach far walls; the direction need not be unit length.
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 5}, hit, Physics::Infinity, Bit(kWorld)));
  // The distance is in world units and not in multiples of the direction: 5.5, where dividing by
  // the direction's length of 5 would give 1.1.
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
}

// The starts are the centres of Crate (z 3) and Npc (z 4); the collider around the start is passed
// over and the next one along the ray is reported.
TEST_F(QueryTest, RayStartingInsideAColliderDoesNotHitIt) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1, 3}, {0, 0, 1}, hit, 100.0f, kAll));
  EXPECT_EQ(hit.collider->name(), "Npc");
  ASSERT_TRUE(Physics::Raycast({0, 1, 4}, {0, 0, 1}, hit, 100.0f, kAll));
  EXPECT_EQ(hit.collider->name(), "Wall");
}

TEST_F(QueryTest, RaycastAllListsEveryAcceptedColliderNearestFirst) {
  std::vector<std::string> names;
  for (const RaycastHit& hit : Physics::RaycastAll({0, 1, 0}, {0, 0, 1}, 100.0f, kAll)) {
    names.push_back(hit.collider->name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Loot", "Crate", "Npc", "Wall"}));
  names.clear();
  // A reach of 3.9 takes in Npc at 3.75 but not Wall at 5.5; the mask drops Crate and Ignore drops
  // Loot, which leaves one name.
  for (const RaycastHit& hit : Physics::RaycastAll({0, 1, 0}, {0, 0, 1}, 3.9f, kAll & ~Bit(0),
                                                   QueryTriggerInteraction::Ignore)) {
    names.push_back(hit.collider->name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Npc"}));
}

struct LineCase {
  Vector3 start;
  Vector3 end;
  int mask;
  const char* expected;
};

class LineTable : public QueryTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineTable, SegmentHitsOnlyBetweenItsEnds) {
  const LineCase& c = GetParam();
  RaycastHit hit;
  const bool found = Physics::Linecast(c.start, c.end, hit, c.mask);
  // The form without a hit can take a shortcut of its own on sparse layers, so the two forms are
  // compared on each segment.
  EXPECT_EQ(Physics::Linecast(c.start, c.end, c.mask), found);
  ASSERT_EQ(found, std::string(c.expected) != "");
  if (found) {
    EXPECT_EQ(hit.collider->name(), c.expected);
  }
}

// At height 1.3 the first two segments pass through Crate, which their mask leaves out; Wall
// begins at 5.5, so an end at z 10 reaches it and one at z 5 does not. The fourth runs backwards
// from 3.5 and enters Crate by its far face at 3.25. The last two drop through the ground's top at
// 0 and differ in the mask alone.
INSTANTIATE_TEST_SUITE_P(Segments, LineTable,
                         ::testing::Values(
                             // Sight lines test the world layer only.
                             LineCase{{0, 1.3f, 0}, {0, 1.3f, 10}, Bit(kWorld), "Wall"},
                             LineCase{{0, 1.3f, 0}, {0, 1.3f, 5}, Bit(kWorld), ""},
                             LineCase{{0, 1, 0}, {0, 1, 3.7f}, kAll & ~Bit(kLoot), "Crate"},
                             LineCase{{0, 1, 3.5f}, {0, 1, 0}, kAll & ~Bit(kLoot), "Crate"},
                             LineCase{{0, 5, 0}, {0, -5, 0}, Bit(kWorld), "Ground"},
                             LineCase{{0, 5, 0}, {0, -5, 0}, Bit(kNpc), ""}));

TEST_F(QueryTest, SphereCastHitsWhatARayMisses) {
  RaycastHit hit;
  // Passing 0.4 beside the NPC: a thin ray misses, a sphere of radius 0.3 touches it.
  EXPECT_FALSE(Physics::Raycast({0.4f, 1, 0}, {0, 0, 1}, hit, 5.0f, Bit(kNpc)));
  // The radii add up to 0.25 + 0.3 = 0.55, more than the 0.4 between the centre lines, so they
  // meet. The cast sphere's centre has then gone about 4 - sqrt(0.55^2 - 0.4^2) = 3.62.
  ASSERT_TRUE(Physics::SphereCast({0.4f, 1, 0}, 0.3f, {0, 0, 1}, hit, 5.0f, Bit(kNpc)));
  EXPECT_EQ(hit.collider->name(), "Npc");
  EXPECT_NEAR(Vector3::Distance(hit.point, {0, 1, 4}), 0.25f, 1e-2f);
  EXPECT_LT(hit.distance, 4.0f);
  ASSERT_TRUE(Physics::SphereCast({0, 1, 0}, 0.2f, {0, 0, 1}, hit, 10.0f, kAll,
                                  QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->name(), "Crate");
  // A cast's distance is how far the sphere's centre travels: Crate's face at 2.75 less the radius
  // 0.2 gives 2.55, so the cast of 2.5 below finds nothing.
  EXPECT_NEAR(hit.distance, 2.55f, 1e-2f);
  EXPECT_FALSE(Physics::SphereCast({0, 1, 0}, 0.2f, {0, 0, 1}, hit, 2.5f, kAll,
                                   QueryTriggerInteraction::Ignore));
  // Starting inside the crate, the cast passes out of it and finds the NPC.
  ASSERT_TRUE(Physics::SphereCast({0, 1, 3}, 0.1f, {0, 0, 1}, hit, 10.0f, kAll));
  EXPECT_EQ(hit.collider->name(), "Npc");
}

TEST_F(QueryTest, CapsuleCastDownFindsTheGround) {
  RaycastHit hit;
  // A standing capsule 0.5 above the ground, as a walker's ground probe.
  ASSERT_TRUE(
      Physics::CapsuleCast({5, 1.4f, 0}, {5, 0.9f, 0}, 0.4f, {0, -1, 0}, hit, 1.0f, Bit(kWorld)));
  EXPECT_EQ(hit.collider->name(), "Ground");
  // The lower centre is at 0.9, so the capsule's lowest point is 0.9 - 0.4 = 0.5 above the ground.
  // The cast of 1.0 gets there and the last one, of 0.4, stops short.
  EXPECT_NEAR(hit.distance, 0.5f, 1e-2f);
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-2f);
  EXPECT_EQ(hit.normal, Vector3(0, 1, 0));
  EXPECT_FALSE(
      Physics::CapsuleCast({5, 1.4f, 0}, {5, 0.9f, 0}, 0.4f, {0, -1, 0}, hit, 0.4f, Bit(kWorld)));
}

struct OverlapCase {
  Vector3 centre;
  float radius;
  int mask;
  QueryTriggerInteraction triggers;
  std::vector<std::string> expected;
};

class OverlapTable : public QueryTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTable, FindsEachTouchingColliderOnce) {
  const OverlapCase& c = GetParam();
  std::vector<std::string> names;
  for (const auto& collider : Physics::OverlapSphere(c.centre, c.radius, c.mask, c.triggers)) {
    names.push_back(collider->name());
  }
  // Sorting takes the query's own order out of the comparison, so the expected lists must be
  // alphabetical. A collider reported twice would still make the lists differ.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, c.expected);
  EXPECT_EQ(Physics::CheckSphere(c.centre, c.radius, c.mask, c.triggers), !c.expected.empty());
}

// The sphere of radius 1 at height 1 just reaches the ground's top at 0, so bare contact counts as
// overlap. Loot's back face (2.25) and Npc's front (3.75) are both 0.75 from z 3: radius 1 takes
// them in and 0.4 leaves Crate alone. In the last two cases Npc's surface is 0.25 from the centre,
// between the radii 0.24 and 0.26.
INSTANTIATE_TEST_SUITE_P(
    Spheres, OverlapTable,
    ::testing::Values(
        OverlapCase{{0, 1, 3},
                    1.0f,
                    kAll,
                    QueryTriggerInteraction::UseGlobal,
                    {"Crate", "Ground", "Loot", "Npc"}},
        OverlapCase{
            {0, 1, 3}, 1.0f, kAll, QueryTriggerInteraction::Ignore, {"Crate", "Ground", "Npc"}},
        OverlapCase{{0, 1, 3},
                    1.0f,
                    Bit(kNpc) | Bit(kLoot),
                    QueryTriggerInteraction::UseGlobal,
                    {"Loot", "Npc"}},
        OverlapCase{{0, 1, 3}, 0.4f, kAll, QueryTriggerInteraction::UseGlobal, {"Crate"}},
        // Just short of the NPC sphere's surface.
        OverlapCase{{0, 1, 4.5f}, 0.24f, Bit(kNpc), QueryTriggerInteraction::UseGlobal, {}},
        OverlapCase{{0, 1, 4.5f}, 0.26f, Bit(kNpc), QueryTriggerInteraction::UseGlobal, {"Npc"}}));

TEST_F(QueryTest, CheckCapsuleSeesHeadroom) {
  Box("Ceiling", {8, 2.5f, 0}, {2, 1, 2}, kWorld);
  // The ceiling's underside is at 2.5 - 0.5 = 2. The first capsule reaches 1.8 + 0.4 = 2.2 and
  // touches it, the second 1.9 and does not. Both begin at 0.6 - 0.4 = 0.2, clear of the ground,
  // which is on the same layer and would otherwise make the check true.
  EXPECT_TRUE(Physics::CheckCapsule({8, 0.6f, 0}, {8, 1.8f, 0}, 0.4f, Bit(kWorld)));
  EXPECT_FALSE(Physics::CheckCapsule({8, 0.6f, 0}, {8, 1.5f, 0}, 0.4f, Bit(kWorld)));
}

TEST_F(QueryTest, DisabledAndMovedCollidersAreSeenWhereTheyAre) {
  auto crate = engine::SceneObject::Find("Crate")->GetComponent<engine::BoxCollider>();
  const int mask = Bit(0);
  // Switching the collider off and on must show in the next query with no step or sync between.
  crate->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100.0f, mask));
  crate->SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100.0f, mask));
  crate->transform().SetPosition({3, 1, 3});
  Physics::SyncTransforms();
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100.0f, mask));
  EXPECT_TRUE(Physics::Raycast({3, 1, 0}, {0, 0, 1}, 100.0f, mask));
  crate->gameObject().SetActive(false);
  EXPECT_FALSE(Physics::Raycast({3, 1, 0}, {0, 0, 1}, 100.0f, mask));
}

TEST_F(QueryTest, CollidersMovedThroughTheirParentsAreSeenWhereTheyAre) {
  auto rack = engine::SceneObject::Create("Rack");
  rack->transform().SetPosition({10, 0, 0});
  auto shelf = Box("Shelf", {10, 1, 3}, {1, 1, 0.5f}, kLoot);
  // Parenting keeps the shelf where it is in the world, so its offset from the rack becomes (0, 1,
  // 3). The first ray below, still aimed at z 3, depends on that.
  shelf->transform().SetParent(engine::Ref<engine::Transform>(rack->transform()));
  const int mask = Bit(kLoot);
  ASSERT_TRUE(Physics::Raycast({10, 1, 0}, {0, 0, 1}, 100.0f, mask));
  rack->transform().SetPosition({20, 0, 0});
  Physics::SyncTransforms();
  EXPECT_FALSE(Physics::Raycast({10, 1, 0}, {0, 0, 1}, 100.0f, mask));
  EXPECT_TRUE(Physics::Raycast({20, 1, 0}, {0, 0, 1}, 100.0f, mask));
  // A quarter turn of the rack swings the shelf from +z of it to +x of it.
  rack->transform().SetRotation(engine::Quaternion::Euler({0, 90, 0}));
  // The offset (0, 1, 3) turns into (3, 1, 0), which puts the shelf at (23, 1, 0): off the old ray
  // at x 20 and on the one along +x. That ray passes Loot, on the same layer, whose near face is
  // at z 1.75.
  Physics::SyncTransforms();
  EXPECT_FALSE(Physics::Raycast({20, 1, 0}, {0, 0, 1}, 100.0f, mask));
  EXPECT_TRUE(Physics::Raycast({0, 1, 0}, {1, 0, 0}, 100.0f, mask));
}

// Many boxes along one ray, one row made nearest first and one farthest first, so the walk
// meets them in both orders: the nearest accepted one is hit by rays and casts alike, even one
// the cast only grazes, and every one is listed.
TEST_F(QueryTest, RowsOfCollidersGiveTheNearestInAnyMakingOrder) {
  for (const bool nearestFirst : {true, false}) {
    const float x = nearestFirst ? 30.0f : 35.0f;
    const std::string row = nearestFirst ? "A" : "B";
    for (int i = 0; i < 40; ++i) {
      // The box numbered at stands at z 2 + at, while i is its turn to be made. Numbers divisible
      // by 3 (0, 3, up to 39) go on the world layer and the others on the NPC layer.
      const int at = nearestFirst ? i : 39 - i;
      Box(row + std::to_string(at), {x, 1, 2.0f + at}, {0.5f, 0.5f, 0.2f},
          at % 3 == 0 ? kWorld : kNpc);
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({x, 1, 0}, {0, 0, 1}, hit, 100.0f, Bit(kWorld)));
    EXPECT_EQ(hit.collider->name(), row + "0");
    ASSERT_TRUE(Physics::Raycast({x, 1, 2.5f}, {0, 0, 1}, hit, 100.0f, Bit(kWorld)));
    EXPECT_EQ(hit.collider->name(), row + "3");
    ASSERT_TRUE(Physics::Raycast({x, 1, 50}, {0, 0, -1}, hit, 100.0f, Bit(kNpc)));
    // Coming back from z 50 the first box is 39, but that one is on the world layer, so the mask
    // lets the ray through to 38.
    EXPECT_EQ(hit.collider->name(), row + "38");
    ASSERT_TRUE(Physics::SphereCast({x, 1, 0}, 0.2f, {0, 0, 1}, hit, 100.0f, Bit(kWorld)));
    EXPECT_EQ(hit.collider->name(), row + "0");
    // The path runs 0.6 beside the middle of the row and the boxes reach 0.25 to that side, so the
    // gap is 0.35 and the radius of 0.4 just catches them.
    ASSERT_TRUE(Physics::SphereCast({x + 0.6f, 1, 50}, 0.4f, {0, 0, -1}, hit, 100.0f, Bit(kNpc)));
    EXPECT_EQ(hit.collider->name(), row + "38");
    ASSERT_TRUE(Physics::CapsuleCast({x, 1.5f, 50}, {x, 0.5f, 50}, 0.2f, {0, 0, -1}, hit, 100.0f,
                                     Bit(kWorld)));
    EXPECT_EQ(hit.collider->name(), row + "39");
    EXPECT_EQ(Physics::RaycastAll({x, 1, 0}, {0, 0, 1}, 100.0f, kAll).size(), 40u);
    EXPECT_TRUE(Physics::Linecast({x, 1, 0}, {x, 1, 4.5f}, Bit(kWorld)));
    // Between z 2.5 and 4.5 lie boxes 1 and 2, both on the NPC layer; box 3, the next world one,
    // begins at 4.9.
    EXPECT_FALSE(Physics::Linecast({x, 1, 2.5f}, {x, 1, 4.5f}, Bit(kWorld)));
  }
}

// A collider belongs to the first enabled body of the nearest object above it that has one;
// with two bodies on one object, to the one left when the other is switched off.
TEST_F(QueryTest, HitsFollowTheBodyLeftOnAnObjectWithTwo) {
  auto root = engine::SceneObject::Create("Carrier");
  root->transform().SetPosition({-8, 1, 0});
  auto first = root->AddComponent<engine::Rigidbody>();
  auto second = root->AddComponent<engine::Rigidbody>();
  // Gravity does not pull kinematic bodies down, so the part is still on the ray's line after the
  // steps.
  first->isKinematic = true;
  second->isKinematic = true;
  auto part = Sphere("Part", {-8, 1, 0}, 0.3f, kNpc);
  part->transform().SetParent(root->transform());
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-8, 1, -3}, {0, 0, 1}, hit, 10.0f, Bit(kNpc)));
  EXPECT_EQ(hit.rigidbody, first);
  second->SetEnabled(false);
  Steps(1);
  ASSERT_TRUE(Physics::Raycast({-8, 1, -3}, {0, 0, 1}, hit, 10.0f, Bit(kNpc)));
  EXPECT_EQ(hit.rigidbody, first);
  first->SetEnabled(false);
  Steps(1);
  ASSERT_TRUE(Physics::Raycast({-8, 1, -3}, {0, 0, 1}, hit, 10.0f, Bit(kNpc)));
  EXPECT_FALSE(hit.rigidbody);
}

// A yes-or-no line cast over a sparse layer tests that layer's colliders alone: it must follow
// a collider moved to another layer or switched off, and agree with the closest-hit form once
// the layer holds too many colliders for that shortcut.
TEST_F(QueryTest, YesOrNoLineCastFollowsLayerChangesAndCrowdedLayers) {
  const Vector3 from{10, 1, 0};
  const Vector3 to{10, 1, 5};
  auto post = Box("Post", {10, 1, 3}, {0.5f, 2, 0.5f}, kWorld);
  RaycastHit hit;
  EXPECT_TRUE(Physics::Linecast(from, to, Bit(kWorld)));
  post->gameObject().SetLayer(kNpc);
  EXPECT_FALSE(Physics::Linecast(from, to, Bit(kWorld)));
  EXPECT_TRUE(Physics::Linecast(from, to, Bit(kNpc)));
  post->SetEnabled(false);
  EXPECT_FALSE(Physics::Linecast(from, to, Bit(kNpc)));
  // The pillars stand at z 0 to 29.8 along x -15. The segment at x -15 runs through them, while
  // the one at -14 passes beside faces that end at -14.95, so one answer is a clear yes and the
  // other a clear no.
  for (int i = 0; i < 150; ++i)
    Box("Pillar" + std::to_string(i), {-15, 1, i * 0.2f}, {0.1f, 2, 0.1f}, kWorld);
  for (const float x : {-15.0f, -14.0f}) {
    const Vector3 start{x, 1, -1};
    const Vector3 end{x, 1, 40};
    EXPECT_EQ(Physics::Linecast(start, end, Bit(kWorld)), x == -15.0f);
    EXPECT_EQ(Physics::Linecast(start, end, hit, Bit(kWorld)), x == -15.0f);
  }
}

// A hit box sits in the queries' own tree: rays, sweeps and line casts find it where its
// transform puts it, while bodies fall through it and triggers never hear of it.
TEST_F(QueryTest, AHitBoxIsFoundByQueriesButTouchesAndTriggersNothing) {
  auto hitBox = Box("HitBox", {15, 1, 3}, {1, 1, 0.5f}, kNpc);
  hitBox->queryOnly = true;
  auto log = hitBox->gameObject().AddComponent<ContactLog>();
  // The trigger encloses the hit box from the start and the ball drops onto both, so calls would
  // reach the log during the steps if hit boxes took part in contacts.
  auto zone = Box("Zone", {15, 1, 3}, {2, 2, 2}, kLoot);
  zone->isTrigger = true;
  auto ball = Sphere("Ball", {15, 2.5f, 3}, 0.2f, 0);
  Body(*ball);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({15, 1, 0}, {0, 0, 1}, hit, 10.0f, Bit(kNpc)));
  EXPECT_EQ(hit.collider->name(), "HitBox");
  EXPECT_NEAR(hit.distance, 2.75f, 1e-3f);
  ASSERT_TRUE(Physics::SphereCast({15, 1, 0}, 0.1f, {0, 0, 1}, hit, 10.0f, Bit(kNpc)));
  EXPECT_EQ(hit.collider->name(), "HitBox");
  EXPECT_TRUE(Physics::Linecast({15, 1, 0}, {15, 1, 6}, Bit(kNpc)));
  EXPECT_EQ(Physics::RaycastAll({15, 1, 0}, {0, 0, 1}, 10.0f, kAll).size(), 2u);

  Steps(60);
  EXPECT_TRUE(log->calls.empty());
  // Resting on the hit box, whose top is at 1.5, the ball's centre would be at 1.7; below 1 it
  // must have gone through.
  EXPECT_LT(ball->transform().position().y, 1.0f) << "the ball fell through the hit box";

  hitBox->transform().SetPosition({17, 1, 3});
  Steps(1);
  EXPECT_FALSE(Physics::Raycast({15, 1, 0}, {0, 0, 1}, 10.0f, Bit(kNpc)));
  EXPECT_TRUE(Physics::Raycast({17, 1, 0}, {0, 0, 1}, 10.0f, Bit(kNpc)));
  hitBox->SetEnabled(false);
  EXPECT_FALSE(Physics::Linecast({17, 1, 0}, {17, 1, 6}, Bit(kNpc)));
}

// Each collider of a figure belongs to the nearest body above it, whatever order the branches
// were made in, and again after a body on the way joins or leaves.
TEST_F(QueryTest, CollidersDownAFigureTakeTheNearestBodyAboveThem) {
  auto root = engine::SceneObject::Create("Figure");
  auto rootBody = root->AddComponent<engine::Rigidbody>();
  rootBody->isKinematic = true;
  const auto limb = [](const std::string& name, engine::Transform& parent) {
    auto object = engine::SceneObject::Create(name);
    object->transform().SetParent(engine::Ref<engine::Transform>(parent));
    return object;
  };
  auto arm = limb("Arm", root->transform());
  auto armBody = arm->AddComponent<engine::Rigidbody>();
  armBody->isKinematic = true;
  // The forearm has no body of its own, so the search from hand and wrist has to go past it to the
  // arm.
  auto forearm = limb("Forearm", arm->transform());
  auto hand = Box("Hand", {0, 1, 0}, {0.2f, 0.2f, 0.2f});
  hand->transform().SetParent(engine::Ref<engine::Transform>(forearm->transform()));
  auto wrist = Box("Wrist", {0, 1, 0}, {0.2f, 0.2f, 0.2f});
  wrist->transform().SetParent(engine::Ref<engine::Transform>(forearm->transform()));
  auto leg = Box("Leg", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
  leg->transform().SetParent(engine::Ref<engine::Transform>(root->transform()));
  auto finger = Box("Finger", {0, 1, 0}, {0.1f, 0.1f, 0.1f});
  finger->transform().SetParent(engine::Ref<engine::Transform>(hand->transform()));
  auto shoulder = Box("Shoulder", {0, 1, 0}, {0.2f, 0.2f, 0.2f});
  shoulder->transform().SetParent(engine::Ref<engine::Transform>(root->transform()));
  EXPECT_EQ(hand->attachedRigidbody(), armBody);
  EXPECT_EQ(wrist->attachedRigidbody(), armBody);
  EXPECT_EQ(leg->attachedRigidbody(), rootBody);
  EXPECT_EQ(finger->attachedRigidbody(), armBody);
  EXPECT_EQ(shoulder->attachedRigidbody(), rootBody);
  // A body on the hand is now nearer to the finger than the arm's. The finger goes from armBody to
  // handBody to rootBody as bodies join and leave, and is asked each time without a step between.
  auto handBody = hand->gameObject().AddComponent<engine::Rigidbody>();
  handBody->isKinematic = true;
  EXPECT_EQ(finger->attachedRigidbody(), handBody);
  EXPECT_EQ(leg->attachedRigidbody(), rootBody);
  // The objects still carry these bodies, but disabled ones are passed over and the search goes on
  // up to the root.
  armBody->SetEnabled(false);
  handBody->SetEnabled(false);
  EXPECT_EQ(finger->attachedRigidbody(), rootBody);
  EXPECT_EQ(hand->attachedRigidbody(), rootBody);
  EXPECT_EQ(wrist->attachedRigidbody(), rootBody);
}

// Queries leave out the hit boxes' tree when their mask has none of its layers, so a hit box's
// layer change must reach that choice before the next step.
TEST_F(QueryTest, AHitBoxIsFoundOnTheLayerItWasMovedTo) {
  auto hitBox = Box("HitBox", {15, 1, 3}, {1, 1, 0.5f}, kNpc);
  hitBox->queryOnly = true;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({15, 1, 0}, {0, 0, 1}, hit, 10.0f, Bit(kNpc)));
  EXPECT_FALSE(Physics::Raycast({15, 1, 0}, {0, 0, 1}, hit, 10.0f, Bit(kLoot)));
  hitBox->gameObject().SetLayer(kLoot);
  ASSERT_TRUE(Physics::Raycast({15, 1, 0}, {0, 0, 1}, hit, 10.0f, Bit(kLoot)));
  EXPECT_EQ(hit.collider->name(), "HitBox");
  EXPECT_TRUE(Physics::SphereCast({15, 1, 0}, 0.1f, {0, 0, 1}, hit, 10.0f, Bit(kLoot)));
  EXPECT_FALSE(Physics::Raycast({15, 1, 0}, {0, 0, 1}, 10.0f, Bit(kNpc)));
  EXPECT_FALSE(Physics::SphereCast({15, 1, 0}, 0.1f, {0, 0, 1}, hit, 10.0f, Bit(kNpc)));
}

// Boxes in the trees reach ahead of a mover along its latest move: falling ever faster and then
// turning back, a hit box, a kinematic body and plain scenery are met where they are after each
// step and no longer where they were.
TEST_F(QueryTest, FastMoversAreSeenWhereTheyAreAsTheyFallAndTurnBack) {
  auto hitBox = Box("HitBox", {50, 40, 0}, {0.5f, 0.5f, 0.5f}, kNpc);
  hitBox->queryOnly = true;
  auto figure = Box("Figure", {52, 40, 0}, {0.5f, 0.5f, 0.5f}, kNpc);
  Body(*figure)->isKinematic = true;
  auto crate = Box("Crate2", {54, 40, 0}, {0.5f, 0.5f, 0.5f}, kNpc);
  const std::vector<engine::Ref<engine::BoxCollider>> movers{hitBox, figure, crate};
  float height = 40.0f;
  for (const float move : {-0.5f, -1.0f, -2.0f, -3.0f, -3.0f, 0.25f, 2.0f, 3.0f, 0.0f, -0.1f}) {
    const float before = height;
    height += move;
    for (const auto& mover : movers) {
      mover->transform().SetPosition({mover->transform().position().x, height, 0});
    }
    Steps(1);
    for (const auto& mover : movers) {
      const float x = mover->transform().position().x;
      RaycastHit hit;
      ASSERT_TRUE(Physics::Raycast({x, height, -5}, {0, 0, 1}, hit, 10.0f, Bit(kNpc)))
          << mover->name() << " at " << height;
      EXPECT_EQ(hit.collider->name(), mover->name());
      EXPECT_TRUE(Physics::Linecast({x, height, -5}, {x, height, 5}, Bit(kNpc)));
      // The boxes reach 0.25 above and below their centres, so after a move of 0, 0.1 or 0.25 the
      // old height is still within the box or at its edge, and a line there could rightly hit.
      if (std::abs(move) > 0.5f) {
        EXPECT_FALSE(Physics::Linecast({x, before, -5}, {x, before, 5}, Bit(kNpc)))
            << mover->name() << " still seen at " << before;
      }
    }
  }
}

TEST_F(QueryTest, HitsReportTheAttachedBodyOfChildColliders) {
  auto root = engine::SceneObject::Create("Soldier");
  root->SetLayer(kNpc);
  root->transform().SetPosition({-5, 1, 0});
  // The body is on the root and the one collider of this figure on its child, so the hit has to
  // name the head as collider and the parent's body as rigidbody.
  auto body = root->AddComponent<engine::Rigidbody>();
  body->isKinematic = true;
  auto head = Sphere("Bip001 Head", {-5, 2, 0}, 0.2f, kNpc);
  head->transform().SetParent(root->transform());
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-5, 2, -3}, {0, 0, 1}, hit, 10.0f, Bit(kNpc)));
  EXPECT_EQ(hit.collider->name(), "Bip001 Head");
  EXPECT_EQ(hit.rigidbody, body);
  EXPECT_EQ(hit.collider->attachedRigidbody(), body);
}

struct CapsuleRayCase {
  Vector3 origin;
  Vector3 direction;
  float distance;  // < 0: no hit
  Vector3 normal;
};

// Built on PhysicsTest and not QueryTest, so no row of colliders stands in the way and the rays
// can use the default mask.
class CapsuleRays : public PhysicsTest, public ::testing::WithParamInterface<CapsuleRayCase> {};

// A standing character capsule: radius 0.4, height 1.8, centred 0.9 above its feet at (2, 0, 2).
TEST_P(CapsuleRays, HitTheSidesAndTheCaps) {
  auto object = engine::SceneObject::Create("Npc");
  object->transform().SetPosition({2, 0, 2});
  auto capsule = object->AddComponent<engine::CapsuleCollider>();
  capsule->radius = 0.4f;
  capsule->height = 1.8f;
  capsule->center = {0, 0.9f, 0};
  const CapsuleRayCase& c = GetParam();
  RaycastHit hit;
  const bool found = Physics::Raycast(c.origin, c.direction, hit, 10.0f);
  ASSERT_EQ(found, c.distance >= 0);
  if (!found) return;
  EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
  EXPECT_EQ(hit.normal, c.normal);
  EXPECT_EQ(hit.transform.get(), &object->transform());
}

INSTANTIATE_TEST_SUITE_P(
    Character, CapsuleRays,
    ::testing::Values(CapsuleRayCase{{2, 1, -3}, {0, 0, 1}, 4.6f, {0, 0, -1}},
                      CapsuleRayCase{{-3, 0.5f, 2}, {1, 0, 0}, 4.6f, {-1, 0, 0}},
                      CapsuleRayCase{{2, 5, 2}, {0, -1, 0}, 3.2f, {0, 1, 0}},
                      CapsuleRayCase{{2, -3, 2}, {0, 1, 0}, 3.0f, {0, -1, 0}},
                      CapsuleRayCase{{2.5f, 1, -3}, {0, 0, 1}, -1, {}},  // passes beside it
                      CapsuleRayCase{{2, 1, 2}, {0, 0, 1}, -1, {}}));    // starts inside
