#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRegistry.h"
#include "support/EngineTest.h"

namespace {

using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::Space;
using engine::Transform;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

void ExpectSameRotation(Quaternion actual, Quaternion expected) {
  EXPECT_NEAR(std::abs(Quaternion::Dot(actual, expected)), 1.0f, 1e-5f);
}

class Transforms : public EngineTest {
 protected:
  // A parent turned 90 degrees about Y, at (10, 0, 0), scaled 2 on every axis.
  void SetUp() override {
    EngineTest::SetUp();
    parent = SceneObject::Create("parent");
    child = SceneObject::Create("child");
    Transform& p = parent->transform();
    p.SetPosition({10, 0, 0});
    p.SetEulerAngles({0, 90, 0});
    p.SetLocalScale({2, 2, 2});
    child->transform().SetParent(p, false);
  }

  Transform& p() { return parent->transform(); }
  Transform& c() { return child->transform(); }

  Ref<SceneObject> parent;
  Ref<SceneObject> child;
};

TEST_F(Transforms, WorldValuesComeThroughTheParent) {
  c().SetLocalPosition({0, 0, 1});
  // Local forward of a Y-turned parent is world right; scale doubles the distance.
  ExpectNear(c().position(), {12, 0, 0});
  ExpectNear(c().forward(), {1, 0, 0});
  ExpectNear(c().lossyScale(), {2, 2, 2});
  c().SetPosition({10, 4, 0});
  ExpectNear(c().localPosition(), {0, 2, 0});
  c().SetRotation(Quaternion::identity());
  ExpectNear(c().localEulerAngles(), {0, 270, 0});
  ExpectNear(c().eulerAngles(), {0, 0, 0});
}

TEST_F(Transforms, PointVectorAndDirectionRoundTrips) {
  c().SetLocalPosition({1, 2, 3});
  c().SetLocalEulerAngles({30, 45, 60});
  c().SetLocalScale({1, 3, 0.5f});
  const Vector3 samples[] = {{0, 0, 0}, {1, 0, 0}, {-2, 5, 0.25f}, {100, -40, 7}};
  for (const Vector3& v : samples) {
    ExpectNear(c().InverseTransformPoint(c().TransformPoint(v)), v);
    ExpectNear(c().InverseTransformVector(c().TransformVector(v)), v);
    ExpectNear(c().InverseTransformDirection(c().TransformDirection(v)), v);
    ExpectNear(c().localToWorldMatrix().MultiplyPoint3x4(v), c().TransformPoint(v));
    ExpectNear(c().worldToLocalMatrix().MultiplyPoint3x4(c().TransformPoint(v)), v);
  }
  // A direction keeps its length; a vector takes the scale.
  EXPECT_NEAR(c().TransformDirection({0, 1, 0}).magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(c().TransformVector({0, 1, 0}).magnitude(), 6.0f, 1e-4f);
}

TEST_F(Transforms, SetParentKeepsWorldValuesOrLocalOnes) {
  auto other = SceneObject::Create("other");
  other->transform().SetPosition({0, 5, 0});
  other->transform().SetLocalEulerAngles({0, 0, 90});
  c().SetPosition({1, 2, 3});
  c().SetEulerAngles({0, 30, 0});
  const Vector3 worldPosition = c().position();
  const Quaternion worldRotation = c().rotation();
  const Vector3 worldScale = c().lossyScale();

  c().SetParent(other->transform());
  EXPECT_EQ(c().parent(), Ref<Transform>(other->transform()));
  ExpectNear(c().position(), worldPosition);
  ExpectSameRotation(c().rotation(), worldRotation);
  ExpectNear(c().lossyScale(), worldScale);

  const Vector3 local = c().localPosition();
  c().SetParent(p(), false);
  ExpectNear(c().localPosition(), local);
  c().SetParent(nullptr);
  EXPECT_FALSE(c().parent());
  EXPECT_EQ(c().root(), Ref<Transform>(c()));
}

TEST_F(Transforms, ParentingUnderOwnDescendantIsRefused) {
  p().SetParent(c());
  EXPECT_TRUE(log().Contains("under its own child"));
  EXPECT_FALSE(p().parent());
  EXPECT_EQ(c().parent(), Ref<Transform>(p()));
}

TEST_F(Transforms, FindByPathIncludesInactiveChildren) {
  auto arm = SceneObject::Create("Arm01");
  auto rpg = SceneObject::Create("RPG");
  arm->transform().SetParent(p());
  rpg->transform().SetParent(arm->transform());
  arm->SetActive(false);
  EXPECT_EQ(p().Find("Arm01/RPG"), Ref<Transform>(rpg->transform()));
  EXPECT_EQ(p().Find("Arm01"), Ref<Transform>(arm->transform()));
  EXPECT_FALSE(p().Find("Arm01/Missing"));
  EXPECT_FALSE(p().Find("RPG"));
  EXPECT_FALSE(p().Find("Arm01//RPG"));
}

TEST_F(Transforms, SiblingOrderCanBeChanged) {
  auto second = SceneObject::Create("second");
  auto third = SceneObject::Create("third");
  second->transform().SetParent(p());
  third->transform().SetParent(p());
  auto names = [&] {
    std::string all;
    for (int i = 0; i < p().childCount(); ++i) all += p().GetChild(i)->gameObject().name + " ";
    return all;
  };
  EXPECT_EQ(names(), "child second third ");
  third->transform().SetAsFirstSibling();
  EXPECT_EQ(names(), "third child second ");
  third->transform().SetAsLastSibling();
  c().SetSiblingIndex(99);
  EXPECT_EQ(names(), "second third child ");
  c().SetSiblingIndex(1);
  EXPECT_EQ(c().GetSiblingIndex(), 1);
  EXPECT_FALSE(p().GetChild(3));

  // Root objects are siblings too.
  p().SetAsLastSibling();
  EXPECT_EQ(engine::ObjectRegistry::roots().back(), &p());
}

TEST_F(Transforms, LookAtPointsForwardAtTheTarget) {
  c().SetParent(nullptr);
  c().SetPosition({1, 1, 1});
  c().LookAt(Vector3{1, 1, 11});
  ExpectNear(c().forward(), {0, 0, 1});
  c().LookAt(Vector3{4, 5, 1});
  ExpectNear(c().forward(), {0.6f, 0.8f, 0});
  const Quaternion before = c().rotation();
  c().LookAt(c().position());
  ExpectSameRotation(c().rotation(), before);
}

TEST_F(Transforms, RotateAroundMovesAndTurns) {
  c().SetParent(nullptr);
  c().SetPosition({1, 0, 0});
  c().SetRotation(Quaternion::identity());
  c().RotateAround(Vector3::zero(), Vector3::up(), 90);
  // Left-handed, Y up: a quarter turn about Y takes +X to -Z and forward to +X.
  ExpectNear(c().position(), {0, 0, -1});
  ExpectNear(c().forward(), {1, 0, 0});
}

TEST_F(Transforms, RotateInSelfOrWorldSpace) {
  c().Rotate({0, 0, 90});  // about the child's own Z, which is world X under the parent
  ExpectNear(c().up(), {0, 0, 1});
  c().SetLocalRotation(Quaternion::identity());
  c().Rotate({0, 0, 90}, Space::World);
  ExpectNear(c().up(), {-1, 0, 0});
  c().SetLocalRotation(Quaternion::identity());
  c().Rotate(Vector3::up(), 90, Space::World);  // on top of the parent's quarter turn
  ExpectNear(c().forward(), {0, 0, -1});
}

}  // namespace
