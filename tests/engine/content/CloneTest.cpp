/*
 * Copies live object trees with Instantiate and checks what the copy shares with its original. The
 * fixture loads the template "Test/Gun", instantiates it and keeps the root and its TestGun; tests
 * change that instance, copy it and compare by object path. References into the tree must lead to
 * the copy's own parts, while references to outside objects and assets stay as they were. The
 * refusals are covered too: an unregistered component and a destroyed original.
 */
#include <gtest/gtest.h>

#include "TestGun.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using namespace engine;
using contenttest::awakeLog;
using contenttest::TestGun;
using contenttest::TestSight;

namespace {

// Must stay without an ENGINE_COMPONENT line, since a test below relies on the cloner refusing it.
class Unlisted : public Component {};

class Cloning : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    original = Instantiate(ResourceFolder::Load<ObjectTemplate>("Test/Gun"));
    gun = original->GetComponent<TestGun>();
  }

  // The path starts below the root and leaves out the root's own name. The result of Find is used
  // at once, so the path has to exist.
  static SceneObject& At(const Ref<SceneObject>& root, const char* path) {
    return root->transform().Find(path)->gameObject();
  }

  Ref<SceneObject> original;
  Ref<TestGun> gun;
};

TEST_F(Cloning, ReferencesInsideTheTreeMoveToTheCopyAndOthersStay) {
  Ref<SceneObject> outsider = SceneObject::Create("Outsider");
  gun->owner = outsider;
  // spares[0] still points at Body inside the tree, so a single list now holds one reference that
  // must move and one that must stay.
  gun->spares[1] = outsider;
  gun->ammo = 3;
  // ammo and shotsFired are both changed from outside, but only described fields are carried over:
  // the copy has ammo 3 and shotsFired 0, not 5.
  gun->shotsFired = 5;
  At(original, "Body/Sight").GetComponent<TestSight>()->SetEnabled(false);

  Ref<SceneObject> copy = Instantiate(original);
  Ref<TestGun> copied = copy->GetComponent<TestGun>();

  EXPECT_NE(copy, original);
  EXPECT_EQ(copied->magazinePoint.get(), &At(copy, "Arm01/RPG/MagazinePoint"));
  EXPECT_EQ(copied->sight, At(copy, "Body/Sight").GetComponent<TestSight>());
  EXPECT_EQ(copied->barrel.get(), &At(copy, "Body/Barrel").transform());
  EXPECT_EQ(copied->parts[0].get(), &copied->sight->transform());
  EXPECT_EQ(copied->spares[0].get(), &At(copy, "Body"));
  EXPECT_EQ(copied->owner, outsider);
  EXPECT_EQ(copied->spares[1], outsider);
  EXPECT_EQ(copied->manual, gun->manual);
  EXPECT_EQ(copied->ammo, 3);
  EXPECT_EQ(copied->shotsFired, 0) << "undescribed state starts from the class default";
  EXPECT_FALSE(copied->sight->enabled());
  EXPECT_FLOAT_EQ(copied->sight->zoom, 4.0f);
  EXPECT_FALSE(At(copy, "Body/Barrel").activeSelf());
  EXPECT_EQ(copy->transform().position(), original->transform().position());
  EXPECT_EQ(copy->tag, "Weapon");
  EXPECT_EQ(copy->layer(), 8);
}

TEST_F(Cloning, ACopyOutlivesItsOriginal) {
  Ref<SceneObject> copy = Instantiate(original);
  // With the original gone, a reference that still led into it would test false below.
  DestroyImmediate(original);

  Ref<TestGun> copied = copy->GetComponent<TestGun>();
  EXPECT_TRUE(copied->sight);
  EXPECT_TRUE(copied->magazinePoint);
}

TEST_F(Cloning, InstantiatingAComponentCopiesItsObjectAndReturnsTheCounterpart) {
  Ref<TestSight> sight = At(original, "Body/Sight").GetComponent<TestSight>();
  // Drops what was logged so far, so the comparison at the end sees just the awakes caused by the
  // copy.
  awakeLog().clear();

  Ref<TestSight> copy = Instantiate(sight, Vector3(0, 5, 0), Quaternion::identity());

  ASSERT_TRUE(copy);
  EXPECT_NE(copy, sight);
  EXPECT_EQ(copy->gameObject().name, "Sight");
  EXPECT_FALSE(copy->transform().parent());
  EXPECT_EQ(copy->transform().position(), Vector3(0, 5, 0));
  // Exactly one entry: the sight's own object was copied, not the gun around it.
  EXPECT_EQ(awakeLog(), std::vector<std::string>{"TestSight@Sight"});
}

TEST_F(Cloning, AnUnregisteredComponentRefusesTheCopyBeforeAnythingIsCreated) {
  // The component sits on a child, so the check has to reach below the root. The unchanged object
  // count shows that it runs before the first object of the copy is made.
  At(original, "Body").AddComponent<Unlisted>();
  const std::size_t before = ObjectRegistry::objectCount();

  EXPECT_THROW(Instantiate(original), EngineError);
  EXPECT_EQ(ObjectRegistry::objectCount(), before);
}

TEST_F(Cloning, ADestroyedOriginalIsAnError) {
  Ref<SceneObject> gone = SceneObject::Create("Gone");
  // The Ref itself lives on but no longer leads to an object, which is the state Instantiate must
  // report.
  DestroyImmediate(gone);

  EXPECT_THROW(Instantiate(gone), EngineError);
}

}  // namespace
