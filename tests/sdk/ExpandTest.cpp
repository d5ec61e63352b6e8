/*
 * Searches a small tree by name to pin down which object wins and which are passed over, and
 * checks the number parser beside it. The tree holds one name twice and one inactive branch, so
 * order and activity both show in the results.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/EngineError.h"
#include "engine/scene/Component.h"
#include "sdk/Expand.h"
#include "support/GameTest.h"

using engine::Ref;
using engine::SceneObject;
using engine::Transform;

namespace {

// Root
//   Spine
//     Bip001 Head      (first in depth-first order)
//   Arm (inactive)
//     Bip001 R Hand
//   Bip001 Head        (second)
class FindAllChildTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    root = SceneObject::Create("Root");
    spine = Child(root, "Spine");
    deepHead = Child(spine, "Bip001 Head");
    arm = Child(root, "Arm");
    Child(arm, "Bip001 R Hand");
    // The arm alone is switched off. The hand beneath it is left as created, so a search that
    // misses it must have stopped at the parent.
    arm->SetActive(false);
    Child(root, "Bip001 Head");
  }

  static Ref<SceneObject> Child(Ref<SceneObject> parent, std::string name) {
    Ref<SceneObject> child = SceneObject::Create(std::move(name));
    child->transform().SetParent(Ref<Transform>(parent->transform()), false);
    return child;
  }

  Ref<Transform> Find(std::string_view name) {
    return Expand::FindAllChild(root->transform(), name);
  }

  Ref<SceneObject> root, spine, deepHead, arm;
};

TEST_F(FindAllChildTest, ReturnsItselfWhenItsOwnNameMatches) {
  EXPECT_EQ(Find("Root"), Ref<Transform>(root->transform()));
}

// The head under Spine lies deeper but comes first, since a branch is searched to its end before
// the next child.
TEST_F(FindAllChildTest, TakesTheFirstMatchDepthFirst) {
  EXPECT_EQ(Find("Bip001 Head"), Ref<Transform>(deepHead->transform()));
  EXPECT_EQ(Expand::FindAllChilds(root->transform(), "Bip001 Head").size(), 2u);
}

TEST_F(FindAllChildTest, SkipsInactiveObjectsAndMissingNames) {
  EXPECT_FALSE(Find("Bip001 R Hand"));
  EXPECT_FALSE(Find("Arm"));
  EXPECT_FALSE(Find("bip001 head"));
}

// A matching name is not enough: the root itself has to be active.
TEST_F(FindAllChildTest, AnInactiveStartFindsNothing) {
  root->SetActive(false);
  EXPECT_FALSE(Find("Root"));
}

TEST(ExpandParseFloat, ReadsInvariantNumbersAndRejectsText) {
  EXPECT_FLOAT_EQ(Expand::ParseFloat("118.5"), 118.5f);
  EXPECT_FLOAT_EQ(Expand::ParseFloat(" -2e3 "), -2000.0f);
  EXPECT_THROW(Expand::ParseFloat("1,5x"), engine::EngineError);
}

}  // namespace
