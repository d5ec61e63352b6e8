/*
 * Checks the list of Marker components that TreeComponents returns for a tree. One TreeComponents
 * object lives through each test while the tree under root changes, so a stale kept list would
 * show up as a wrong count or order. The tests also compare treeVersion before and after changes
 * that must leave lists alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/TreeComponents.h"
#include "support/ArmTreeTest.h"

namespace {

using engine::Ref;
using engine::SceneObject;

class Marker : public engine::Component {};
class Other : public engine::Component {};

class TreeComponentsTest : public ArmTreeTest {
 protected:
  void SetUp() override {
    ArmTreeTest::SetUp();
    // The Marker sits on an object that is then switched off, so the first count of 1 shows that
    // inactive objects are searched too.
    hand->AddComponent<Marker>();
    hand->SetActive(false);
  }

  std::size_t Found() { return markers.Of(*root).size(); }

  // Shared by the queries of a test: a new one for each query would have no older list to return,
  // and the test would prove nothing.
  engine::TreeComponents<Marker> markers;
};

// The kept list must follow every change that GetComponentsInChildren would see.
TEST_F(TreeComponentsTest, GathersAgainOnlyWhenTheTreeGainsOrLosesComponentsOrChildren) {
  EXPECT_EQ(Found(), 1u) << "inactive ones count";
  const std::uint64_t before = root->transform().treeVersion();
  arm->transform().SetLocalPosition({1, 2, 3});
  hand->SetActive(true);
  EXPECT_EQ(root->transform().treeVersion(), before) << "moving or showing changes no list";

  const Ref<Marker> added = arm->AddComponent<Marker>();
  EXPECT_EQ(Found(), 2u);
  engine::DestroyImmediate(Ref<engine::Component>(added));
  EXPECT_EQ(Found(), 1u);
  // A component of another type changes the tree but must not enter the Marker list, so the count
  // stays at 1.
  arm->AddComponent<Other>();
  EXPECT_EQ(Found(), 1u);

  const Ref<SceneObject> elsewhere = SceneObject::Create("elsewhere");
  // Moving hand out of root's tree takes its Marker along: 1 becomes 0, then 1 again once hand is
  // back under arm.
  hand->transform().SetParent(elsewhere->transform(), false);
  EXPECT_EQ(Found(), 0u);
  hand->transform().SetParent(arm->transform(), false);
  EXPECT_EQ(Found(), 1u);

  engine::Destroy(hand);
  engine::Runtime::Step();
  EXPECT_EQ(Found(), 0u);
}

// The kept list follows the children's order; putting a child where it already is keeps it.
TEST_F(TreeComponentsTest, GathersAgainInTheNewOrderWhenChildrenAreReordered) {
  // Root's children are now arm, then leg, so the Marker on hand, below arm, comes before the one
  // on leg.
  const Ref<SceneObject> leg = SceneObject::Create("leg");
  leg->transform().SetParent(root->transform(), false);
  const Ref<Marker> legMarker = leg->AddComponent<Marker>();
  const Ref<Marker> handMarker = hand->GetComponent<Marker>();
  EXPECT_EQ(markers.Of(*root), (std::vector<Ref<Marker>>{handMarker, legMarker}));

  const std::uint64_t before = hand->transform().treeVersion();
  leg->transform().SetAsLastSibling();
  // Arm is already first, so a negative index leaves it at 0, just as leg is already last above.
  arm->transform().SetSiblingIndex(-3);
  EXPECT_EQ(hand->transform().treeVersion(), before) << "nothing moved";

  leg->transform().SetAsFirstSibling();
  EXPECT_EQ(markers.Of(*root), (std::vector<Ref<Marker>>{legMarker, handMarker}));
  EXPECT_EQ(hand->transform().treeVersion(), before) << "only the reordered one and those above";
}

}  // namespace
