/*
 * Checks that InitBip dresses a body in another model's skinned meshes by giving the body its own
 * copy of each mesh object, bound to the body's bones. The test builds an outfit and a body whose
 * bones carry the same names, wakes the body, and compares the copy's bone references with both
 * skeletons.
 */
#include "player/body/InitBip.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/GameTest.h"

using engine::Ref;
using engine::SceneObject;
using engine::Transform;

namespace {

class InitBipTest : public GameTest {
 protected:
  // The false keeps the local placement, so the child sits at its parent's origin.
  static Ref<Transform> Child(Ref<SceneObject> parent, const std::string& name) {
    Ref<SceneObject> obj = SceneObject::Create(name);
    obj->transform().SetParent(Ref<Transform>(parent->transform()), false);
    return Ref<Transform>(obj->transform());
  }
};

TEST_F(InitBipTest, CopiesTheModelsMeshesOntoItsOwnSkeleton) {
  Ref<SceneObject> outfit = SceneObject::Create("Outfit");
  Ref<Transform> outfitRoot = Child(outfit, "Bip001");
  Ref<Transform> outfitHead = Child(Ref<SceneObject>(outfitRoot->gameObject()), "Bip001 Head");
  Ref<Transform> meshObj = Child(outfit, "Helmet");
  auto mesh = meshObj->gameObject().AddComponent<engine::SkinnedMeshRenderer>();
  mesh->rootBone = outfitRoot;
  mesh->bones = {outfitHead};

  // The body is built dormant so that its bones and the model list are in place before Wake lets
  // InitBip run.
  Ref<SceneObject> body = SceneObject::CreateDormant("Body");
  Ref<SceneObject> bip = SceneObject::CreateDormant("Bip001");
  bip->transform().SetParent(Ref<Transform>(body->transform()), false);
  Ref<SceneObject> head = SceneObject::CreateDormant("Bip001 Head");
  head->transform().SetParent(Ref<Transform>(bip->transform()), false);
  body->AddComponent<InitBip>()->model = {outfit};
  body->Wake();
  Step();

  Ref<Transform> dressed = body->transform().Find("Helmet");
  ASSERT_TRUE(dressed);
  EXPECT_EQ(dressed->localPosition(), engine::Vector3::zero());
  auto copy = dressed->GetComponent<engine::SkinnedMeshRenderer>();
  ASSERT_TRUE(copy);
  // The copy must point at the body's bones; references to the outfit's would leave it following
  // the wrong skeleton.
  EXPECT_EQ(copy->rootBone, Ref<Transform>(bip->transform()));
  ASSERT_EQ(copy->bones.size(), 1u);
  EXPECT_EQ(copy->bones[0], Ref<Transform>(head->transform()));
  EXPECT_EQ(mesh->bones[0], outfitHead) << "the source model is left alone";
  EXPECT_TRUE(body->activeSelf());
}

}  // namespace
