#include "player/TreeLookup.h"

#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "support/ArmTreeTest.h"

namespace {

using engine::Ref;
using engine::SceneObject;

class Marker : public engine::Component {};
class Other : public engine::Component {};

// A marker searched for from a hand up through its arm to the root, as the weapon finds its
// pivot: the kept answer must follow every change the search would see.
class TreeLookupTest : public ArmTreeTest {
 protected:
  Ref<Marker> Find() {
    return lookup.Get(*hand->transform().root(), [this] {
      ++searches;
      return hand->GetComponentInParent<Marker>();
    });
  }

  TreeLookup<Marker> lookup;
  int searches = 0;
};

TEST_F(TreeLookupTest, SearchesAgainOnlyAfterTheTreeOrTheAnswerChanges) {
  EXPECT_FALSE(Find());
  EXPECT_FALSE(Find());
  EXPECT_EQ(searches, 1) << "a miss is kept too";

  const Ref<Marker> onArm = arm->AddComponent<Marker>();
  EXPECT_EQ(Find(), onArm);
  arm->transform().SetLocalPosition({1, 2, 3});
  EXPECT_EQ(Find(), onArm);
  EXPECT_EQ(searches, 2) << "moving changes no answer";

  const Ref<Marker> onHand = hand->AddComponent<Marker>();
  EXPECT_EQ(Find(), onHand) << "a nearer one below the root";
  engine::DestroyImmediate(Ref<engine::Component>(onHand));
  EXPECT_EQ(Find(), onArm);
  arm->AddComponent<Other>();
  EXPECT_EQ(Find(), onArm);

  const Ref<SceneObject> elsewhere = SceneObject::Create("elsewhere");
  hand->transform().SetParent(elsewhere->transform(), false);
  EXPECT_FALSE(Find()) << "a new root is a new tree";
  hand->transform().SetParent(arm->transform(), false);
  EXPECT_EQ(Find(), onArm);

  engine::DestroyImmediate(Ref<engine::Component>(onArm));
  EXPECT_FALSE(Find());
}

}  // namespace
