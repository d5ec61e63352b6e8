/*
 * Checks that rebinding a skin to another rig replaces the root and looks up each bone again by
 * name below the new root.
 */
#include <gtest/gtest.h>

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using engine::Ref;
using engine::SceneObject;
using engine::Transform;

namespace {

class SkinnedMeshRendererTest : public EngineTest {
 protected:
  static Ref<Transform> Child(const Ref<SceneObject>& parent, const char* name) {
    auto child = SceneObject::Create(name);
    child->transform().SetParent(parent->transform());
    return child->transform();
  }
};

TEST_F(SkinnedMeshRendererTest, RebindingFindsEachBoneByNameAmongTheActiveOnes) {
  auto oldRig = SceneObject::Create("Bip001");
  auto oldHand = Child(oldRig, "Hand");
  auto oldTail = Child(oldRig, "Tail");
  auto skin = SceneObject::Create("Body")->AddComponent<engine::SkinnedMeshRenderer>();
  skin->rootBone = oldRig->transform();
  // The empty entry in the middle must keep its slot, so that the bones after it do not move to
  // another index.
  skin->bones = {oldHand, Ref<Transform>(), oldTail};

  auto newRig = SceneObject::Create("Bip001");
  auto arm = Child(newRig, "Arm");
  // This hidden Hand is made before the visible one and sits deeper, so a search by name alone
  // could return it; the inactive one has to be passed over.
  auto hiddenHand = Child(arm->gameObject(), "Hand");
  hiddenHand->gameObject().SetActive(false);
  auto hand = Child(newRig, "Hand");

  skin->RebindTo(newRig->transform());
  EXPECT_EQ(skin->rootBone.get(), &newRig->transform());
  ASSERT_EQ(skin->bones.size(), 3u);
  EXPECT_EQ(skin->bones[0], hand);
  EXPECT_FALSE(skin->bones[1]);
  EXPECT_FALSE(skin->bones[2]);  // no "Tail" on the new rig
}

}  // namespace
