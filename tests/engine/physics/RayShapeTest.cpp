/*
 * Holds engine::RayShape's casts of rays and spheres against boxes, spheres and capsules up to two
 * kinds of answer: Bullet's general casts on hundreds of random segments, and cases worked out by
 * hand. In the random tests the shape is placed away from the origin, in some cases turned, and
 * the segments are spread about it. Starts that already touch the shape must give no hit; the rest
 * are compared on hit or miss, fraction and normal, with room for grazing ones. The exact tests
 * pin down distances more finely than Bullet's answers allow.
 */
#include "engine/physics/RayShape.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

// The case owns its shape. A btCollisionObject keeps just the pointer, so the case has to outlive
// the object made from it, as a test's parameter does.
struct ShapeCase {
  const char* label;
  std::shared_ptr<btCollisionShape> shape;
  btQuaternion rotation;
};

// Bullet's own general ray test, the reference for the closed forms.
bool ReferenceCast(btCollisionObject& object, const btVector3& from, const btVector3& to,
                   float& fraction, btVector3& normal) {
  btCollisionWorld::ClosestRayResultCallback result(from, to);
  // Even Bullet's GJK ray test is off by up to 2 cm: good for catching wrong shapes, axes and
  // sides, while exact distances are checked against hand-computed cases.
  result.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to), &object,
                                  object.getCollisionShape(), object.getWorldTransform(), result);
  fraction = result.m_closestHitFraction;
  normal = result.m_hitNormalWorld.normalized();
  return result.hasHit();
}

// Bullet's convex cast of a sphere, which the ground check used before the closed form.
bool ReferenceSweep(btCollisionObject& object, float radius, const btVector3& from,
                    const btVector3& to, float& fraction, btVector3& normal, btVector3& point) {
  btSphereShape sphere(radius);
  btCollisionWorld::ClosestConvexResultCallback result(from, to);
  btCollisionWorld::objectQuerySingle(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                      btTransform(btQuaternion::getIdentity(), to), &object,
                                      object.getCollisionShape(), object.getWorldTransform(),
                                      result, 0.0f);
  fraction = result.m_closestHitFraction;
  normal = result.m_hitNormalWorld.normalized();
  point = result.m_hitPointWorld;
  return result.hasHit();
}

// Tells whether a ball of the given radius at the point touches the object. The tiny default
// radius stands for the point itself; the sweep test passes its own radius to find sweeps that
// start in contact.
bool Inside(btCollisionObject& object, const btVector3& point, float radius = 1e-4f) {
  btSphereShape probe(radius);
  btCollisionObject dot;
  dot.setCollisionShape(&probe);
  dot.setWorldTransform(btTransform(btQuaternion::getIdentity(), point));
  struct Any : btCollisionWorld::ContactResultCallback {
    bool touched = false;
    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      // Bullet can report contact points for shapes that are close but still apart, with a
      // positive distance; only zero or less counts as touching.
      touched = touched || p.getDistance() <= 0.0f;
      return 0;
    }
  } any;
  // Made once and kept for later calls. The world holds pointers to the other three, so it has to
  // be declared after them. The two objects are not added to it; the pair test takes them
  // directly.
  static btDefaultCollisionConfiguration config;
  static btCollisionDispatcher dispatcher(&config);
  static btDbvtBroadphase broadphase;
  static btCollisionWorld world(&dispatcher, &broadphase, &config);
  world.contactPairTest(&object, &dot, any);
  return any.touched;
}

// Bullet rounds box edges by the collision margin; a thin margin keeps the reference sharp.
std::shared_ptr<btCollisionShape> SharpBox(btVector3 half) {
  auto box = std::make_shared<btBoxShape>(half);
  box->setMargin(1e-4f);
  return box;
}

// Segments of length 10 from random starts within 4 of `centre` on each axis, aimed at random
// points within 4 * `spread` of it: most meet a shape there, some graze it and some miss.
std::vector<std::pair<btVector3, btVector3>> SegmentsAbout(const btVector3& centre, unsigned seed,
                                                           float spread) {
  // The fixed seed gives the same segments on each run of a build, so the index printed with a
  // failure leads back to the same segment.
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> coordinate(-4.0f, 4.0f);
  std::vector<std::pair<btVector3, btVector3>> segments;
  for (int i = 0; i < 400; ++i) {
    const btVector3 from =
        centre + btVector3(coordinate(random), coordinate(random), coordinate(random));
    const btVector3 aim =
        centre + btVector3(coordinate(random), coordinate(random), coordinate(random)) * spread;
    // With a fixed length of 10, the tests turn a difference in fraction into a distance by
    // multiplying by 10.
    segments.emplace_back(from, from + (aim - from).normalized() * 10.0f);
  }
  return segments;
}

}  // namespace

class RayShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Each segment goes one of four ways: a start inside must miss, a split verdict must turn out to
// be a graze, a shared miss needs nothing more, and a shared hit is compared in distance and
// normal.
TEST_P(RayShapeTest, AgreesWithBulletsGeneralTest) {
  btCollisionObject object;
  object.setCollisionShape(GetParam().shape.get());
  object.setWorldTransform(btTransform(GetParam().rotation, btVector3(1, 2, 3)));
  const auto segments = SegmentsAbout(btVector3(1, 2, 3), 42, 0.4f);
  int hits = 0;
  for (int i = 0; i < static_cast<int>(segments.size()); ++i) {
    const auto& [from, to] = segments[static_cast<std::size_t>(i)];
    if (Inside(object, from)) {
      float fraction = 0;
      btVector3 normal;
      EXPECT_FALSE(engine::RayShape::Cast(object, from, to, 1.0f, fraction, normal)) << i;
      continue;
    }
    float expected = 0;
    float actual = 0;
    btVector3 expectedNormal;
    btVector3 actualNormal;
    const bool reference = ReferenceCast(object, from, to, expected, expectedNormal);
    const bool cast = engine::RayShape::Cast(object, from, to, 1.0f, actual, actualNormal);
    if (reference != cast) {
      // Only grazing rays may disagree: the reference keeps a small margin of error.
      float graze = 0;
      btVector3 unused;
      // The cross product with a fixed slanted vector is at right angles to the ray; normalized
      // and scaled, it shifts the ray sideways by 0.01.
      const btVector3 side = (to - from).cross(btVector3(0.3f, 1, 0.1f)).normalized() * 0.01f;
      EXPECT_NE(engine::RayShape::Cast(object, from + side, to + side, 1.0f, graze, unused) ||
                    engine::RayShape::Cast(object, from - side, to - side, 1.0f, graze, unused),
                cast)
          << GetParam().label << " ray " << i;
      continue;
    }
    if (!cast) continue;
    ++hits;
    // The tolerance of 0.03 leaves room for the reference's own error of up to 2 cm.
    EXPECT_NEAR(actual * 10.0f, expected * 10.0f, 0.03f) << GetParam().label << " ray " << i;
    EXPECT_GT(actualNormal.dot(expectedNormal), 0.99f) << GetParam().label << " ray " << i;
  }
  // Without this the test could pass with hardly a hit compared, for instance if both casts missed
  // nearly throughout.
  EXPECT_GT(hits, 50);
}

TEST_P(RayShapeTest, SphereSweepsAgreeWithBulletsConvexCast) {
  constexpr float kRadius = 0.35f;
  btCollisionObject object;
  object.setCollisionShape(GetParam().shape.get());
  object.setWorldTransform(btTransform(GetParam().rotation, btVector3(1, 2, 3)));
  const auto segments = SegmentsAbout(btVector3(1, 2, 3), 7, 0.5f);
  int hits = 0;
  for (int i = 0; i < static_cast<int>(segments.size()); ++i) {
    const auto& [from, to] = segments[static_cast<std::size_t>(i)];
    float actual = 0;
    btVector3 actualNormal;
    btVector3 point;
    const bool cast =
        engine::RayShape::CastSphere(object, kRadius, from, to, 1.0f, actual, actualNormal, point);
    // Inside gets the sweep's radius here, since a sphere that overlaps the shape at its start
    // must give no hit even when its centre is outside.
    if (Inside(object, from, kRadius)) {
      EXPECT_FALSE(cast) << GetParam().label << " sweep " << i << " starts touching";
      continue;
    }
    float expected = 0;
    btVector3 expectedNormal;
    btVector3 expectedPoint;
    const bool reference =
        ReferenceSweep(object, kRadius, from, to, expected, expectedNormal, expectedPoint);
    if (reference != cast) {
      // Only grazing sweeps may disagree.
      const btVector3 side = (to - from).cross(btVector3(0.3f, 1, 0.1f)).normalized() * 0.01f;
      float graze = 0;
      btVector3 unused;
      EXPECT_NE(engine::RayShape::CastSphere(object, kRadius, from + side, to + side, 1.0f, graze,
                                             unused, unused) ||
                    engine::RayShape::CastSphere(object, kRadius, from - side, to - side, 1.0f,
                                                 graze, unused, unused),
                cast)
          << GetParam().label << " sweep " << i;
      continue;
    }
    if (!cast) continue;
    ++hits;
    EXPECT_NEAR(actual * 10.0f, expected * 10.0f, 0.03f) << GetParam().label << " sweep " << i;
    EXPECT_GT(actualNormal.dot(expectedNormal), 0.99f) << GetParam().label << " sweep " << i;
    EXPECT_LT((point - expectedPoint).length(), 0.03f) << GetParam().label << " sweep " << i;
  }
  EXPECT_GT(hits, 50);
}

// Box sizes are half extents. A Bullet capsule's height is the distance between the centres of its
// caps, so the upright one is 2 + 2 * 0.5 = 3 long over all. The one along z has height 0, which
// gives it the surface of a sphere of radius 0.6 although its type is a capsule.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RayShapeTest,
    ::testing::Values(
        ShapeCase{"box", SharpBox(btVector3(1, 0.5f, 2)), btQuaternion::getIdentity()},
        ShapeCase{"turned box", SharpBox(btVector3(1, 0.5f, 2)),
                  btQuaternion(btVector3(1, 1, 0).normalized(), 0.7f)},
        ShapeCase{"sphere", std::make_shared<btSphereShape>(1.5f), btQuaternion::getIdentity()},
        ShapeCase{"capsule", std::make_shared<btCapsuleShape>(0.5f, 2.0f),
                  btQuaternion::getIdentity()},
        ShapeCase{"lying capsule", std::make_shared<btCapsuleShapeX>(0.4f, 1.0f),
                  btQuaternion(btVector3(0, 1, 0), 0.5f)},
        ShapeCase{"capsule along z", std::make_shared<btCapsuleShapeZ>(0.6f, 0.0f),
                  btQuaternion(btVector3(1, 0, 0), 1.1f)}),
    [](const auto& info) {
      std::string name = info.param.label;
      for (char& ch : name) {
        if (ch == ' ') ch = '_';
      }
      return name;
    });

TEST(RayShapeLimit, HitsBeyondTheGivenFractionAreMisses) {
  btBoxShape box(btVector3(1, 1, 1));
  btCollisionObject object;
  object.setCollisionShape(&box);
  object.setWorldTransform(btTransform::getIdentity());
  float fraction = 0;
  btVector3 normal;
  ASSERT_TRUE(engine::RayShape::Cast(object, {-5, 0, 0}, {5, 0, 0}, 1.0f, fraction, normal));
  EXPECT_NEAR(fraction, 0.4f, 1e-6f);
  EXPECT_EQ(normal, btVector3(-1, 0, 0));
  EXPECT_FALSE(engine::RayShape::Cast(object, {-5, 0, 0}, {5, 0, 0}, 0.39f, fraction, normal));
}

// Exact answers where the sphere meets a face and where it only brushes an edge.
TEST(RayShapeLimit, ASphereTouchesAFaceOrAnEdgeWhereItsSurfaceFirstMeetsTheBox) {
  btBoxShape box(btVector3(1, 1, 1));
  btCollisionObject object;
  object.setCollisionShape(&box);
  object.setWorldTransform(btTransform::getIdentity());
  struct Case {
    btVector3 from;
    float fraction;
    btVector3 normal;
    btVector3 point;
  };
  // Head on, the centre stops 0.5 before the face, at x -1.5, after 3.5 of 10. At height 1.3 it is
  // 0.3 above the edge and stops sqrt(0.25 - 0.09) = 0.4 before it, at -1.4: fraction 0.36, normal
  // (-0.4, 0.3) / 0.5. At 1.2 it stops sqrt(0.25 - 0.04), about 0.458, before the edge, so from
  // -1.5 it moves just 0.042.
  for (const Case& c : {Case{{-5, 0, 0}, 0.35f, {-1, 0, 0}, {-1, 0, 0}},
                        Case{{-5, 1.3f, 0}, 0.36f, {-0.8f, 0.6f, 0}, {-1, 1, 0}},
                        // Starting on the box grown by the radius, off its rounded edge.
                        Case{{-1.5f, 1.2f, 0},
                             (1.5f - std::sqrt(0.21f) - 1.0f) / 10.0f,
                             {-std::sqrt(0.21f) / 0.5f, 0.4f, 0},
                             {-1, 1, 0}}}) {
    float fraction = 0;
    btVector3 normal;
    btVector3 point;
    ASSERT_TRUE(engine::RayShape::CastSphere(object, 0.5f, c.from, c.from + btVector3(10, 0, 0),
                                             1.0f, fraction, normal, point));
    EXPECT_NEAR(fraction, c.fraction, 1e-5f);
    EXPECT_LT((normal - c.normal).length(), 1e-5f);
    EXPECT_LT((point - c.point).length(), 1e-5f);
  }
  float fraction = 0;
  btVector3 normal;
  btVector3 point;
  EXPECT_FALSE(engine::RayShape::CastSphere(object, 0.5f, {-5, 1.6f, 0}, {5, 1.6f, 0}, 1.0f,
                                            fraction, normal, point))
      << "passes above the box";
  // At x -1.4 the centre is 0.4 from the face, less than the radius of 0.5.
  EXPECT_FALSE(engine::RayShape::CastSphere(object, 0.5f, {-1.4f, 0, 0}, {5, 0, 0}, 1.0f, fraction,
                                            normal, point))
      << "starts touching";
  ASSERT_TRUE(engine::RayShape::CastSphere(object, 0.5f, {-1.4f, 1.4f, 0}, {0.6f, 1.4f, 0}, 1.0f,
                                           fraction, normal, point))
      << "starts off the rounded edge, inside the box grown by the radius";
  // The start is 0.4 * sqrt(2) = 0.566 from the edge, so not yet touching. Contact comes with the
  // centre 0.3 before the edge and 0.4 above it, at x -1.3, after 0.1 of a segment 2 long.
  EXPECT_NEAR(fraction, 0.05f, 1e-5f);
  EXPECT_LT((point - btVector3(-1, 1, 0)).length(), 1e-5f);
}
