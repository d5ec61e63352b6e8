/*
 * Checks what Instantiate builds from an ObjectTemplate loaded through ResourceFolder: the object
 * tree, field values, references, shared assets, Awake timing and placement. The tests make fresh
 * copies of the templates under Test/ and compare them with literal values, so those templates and
 * the expectations here have to change together. Awake order is seen through awakeLog(), which the
 * test components append to and the fixture empties before each test.
 */
#include <gtest/gtest.h>

#include "TestGun.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/content/TextAsset.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using namespace engine;
using contenttest::awakeLog;
using contenttest::FireMode;
using contenttest::TestGun;
using contenttest::TestSight;

namespace {

class Templates : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The log is a function-local static that outlives a test, so entries from an earlier test in
    // the same process would upset the exact comparisons below.
    awakeLog().clear();
  }

  static std::shared_ptr<ObjectTemplate> Gun() {
    return ResourceFolder::Load<ObjectTemplate>("Test/Gun");
  }

  // The path starts below the root, so "Body/Sight" is the Sight child of the root's Body child.
  // It is streamed into the failure message to show which lookup went wrong.
  static SceneObject& At(const Ref<SceneObject>& root, const char* path) {
    Ref<Transform> found = root->transform().Find(path);
    EXPECT_TRUE(found) << path;
    return found->gameObject();
  }
};

TEST_F(Templates, CopyKeepsTheTreeTransformsAndObjectSettings) {
  Ref<SceneObject> gun = Instantiate(Gun());

  EXPECT_EQ(gun->name, "Gun");
  EXPECT_EQ(gun->tag, "Weapon");
  EXPECT_EQ(gun->layer(), 8);
  // Without a parent the world position equals the local one, so this reads back the template's
  // own numbers.
  EXPECT_EQ(gun->transform().position(), Vector3(1, 2, 3));
  EXPECT_EQ(gun->transform().rotation(), Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(gun->transform().localScale(), Vector3(2, 2, 2));
  // An assertion that stops the test, because the GetChild calls below need both children to
  // exist.
  ASSERT_EQ(gun->transform().childCount(), 2);
  EXPECT_EQ(gun->transform().GetChild(0)->gameObject().name, "Body");
  EXPECT_EQ(gun->transform().GetChild(1)->gameObject().name, "Arm01");
  EXPECT_EQ(At(gun, "Body").transform().GetChild(1)->gameObject().name, "Barrel");
  // The path lookup also reaches objects that are switched off.
  EXPECT_FALSE(At(gun, "Body/Barrel").activeSelf());
  EXPECT_TRUE(At(gun, "Body/Sight").activeInHierarchy());
  EXPECT_EQ(At(gun, "Arm01/RPG/MagazinePoint").transform().localPosition(), Vector3(0, -0.2f, 0));
}

TEST_F(Templates, PlainFieldsTakeTheTemplateValues) {
  Ref<TestGun> gun = Instantiate(Gun())->GetComponent<TestGun>();
  ASSERT_TRUE(gun);

  // For loaded, ammo, fireRate, label and mode the expected value differs from the initialiser in
  // TestGun, so a field that the copy skipped would fail here.
  EXPECT_TRUE(gun->loaded);
  EXPECT_EQ(gun->ammo, 12);
  EXPECT_FLOAT_EQ(gun->fireRate, 0.25f);
  EXPECT_EQ(gun->label, "rpg");
  EXPECT_EQ(gun->recoil, Vector2(0.5f, 1));
  EXPECT_EQ(gun->muzzleOffset, Vector3(0, 0.1f, 0.7f));
  EXPECT_EQ(gun->sway, Vector4(1, 2, 3, 4));
  EXPECT_EQ(gun->aim, Quaternion::Euler(0, 0, 90));
  EXPECT_FLOAT_EQ(gun->flash.g, 0.5f);
  EXPECT_FLOAT_EQ(gun->flash.a, 1.0f);
  EXPECT_EQ(gun->mode, FireMode::Burst);
  EXPECT_EQ(gun->burst, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(gun->modes, (std::vector<FireMode>{FireMode::Auto, FireMode::Single}));
  EXPECT_EQ(gun->shotsFired, 0);
}

TEST_F(Templates, ReferencesPointIntoTheirOwnCopy) {
  // With two copies alive, a reference left pointing into the other copy would fail the address
  // checks, which use objects found by path under the same root.
  Ref<SceneObject> first = Instantiate(Gun());
  Ref<SceneObject> second = Instantiate(Gun());

  for (const Ref<SceneObject>& copy : {first, second}) {
    Ref<TestGun> gun = copy->GetComponent<TestGun>();
    EXPECT_EQ(gun->magazinePoint.get(), &At(copy, "Arm01/RPG/MagazinePoint"));
    EXPECT_EQ(gun->sight, At(copy, "Body/Sight").GetComponent<TestSight>());
    EXPECT_EQ(gun->barrel.get(), &At(copy, "Body/Barrel").transform());
    EXPECT_EQ(gun->owner, copy);
    ASSERT_EQ(gun->spares.size(), 3u);
    EXPECT_EQ(gun->spares[0].get(), &At(copy, "Body"));
    // An empty reference keeps its place in the list, which is why the size is 3 and RPG sits at
    // index 2.
    EXPECT_FALSE(gun->spares[1]);
    EXPECT_EQ(gun->spares[2].get(), &At(copy, "Arm01/RPG"));
    ASSERT_EQ(gun->parts.size(), 2u);
    // A plain component reference takes the first component, which is the Transform.
    EXPECT_EQ(gun->parts[0].get(), &At(copy, "Body/Sight").transform());
    EXPECT_EQ(gun->parts[1].get(), &At(copy, "Body/Barrel").transform());
  }
  EXPECT_NE(first->GetComponent<TestGun>()->sight, second->GetComponent<TestGun>()->sight);
}

TEST_F(Templates, AssetReferencesShareTheResourceFolderCache) {
  Ref<TestGun> gun = Instantiate(Gun())->GetComponent<TestGun>();

  // Comparing shared_ptr values compares addresses, so this demands the very same asset object,
  // not one with equal content.
  EXPECT_EQ(gun->manual, ResourceFolder::Load<TextAsset>("Test/Manual"));
  EXPECT_EQ(gun->manual->text, "Pull the pin, then throw.\n");
  EXPECT_EQ(gun->shell, ResourceFolder::Load<ObjectTemplate>("Test/Shell"));
  EXPECT_EQ(ResourceFolder::Load<ObjectTemplate>("Test/Gun"), Gun());
}

TEST_F(Templates, FieldsTheTemplateLeavesOutKeepDefaultsAndDisabledComponentsStayOff) {
  Ref<SceneObject> shell = Instantiate(ResourceFolder::Load<ObjectTemplate>("Test/Shell"));
  Ref<TestSight> sight = shell->GetComponent<TestSight>();

  EXPECT_FLOAT_EQ(sight->zoom, 1.0f);
  EXPECT_FALSE(sight->enabled());
}

TEST_F(Templates, AwakeRunsInTreeOrderOnceEveryFieldIsSet) {
  Instantiate(Gun());

  // The root's component is logged before the one further down the tree, and ammo=12 instead of
  // the default 30 proves the template value was already there.
  EXPECT_EQ(awakeLog(), (std::vector<std::string>{"TestGun@Gun ammo=12", "TestSight@Sight"}));
}

TEST_F(Templates, AnInactiveTemplateWakesWhenFirstActivated) {
  Ref<SceneObject> crate = Instantiate(ResourceFolder::Load<ObjectTemplate>("Test/Crate"));
  EXPECT_FALSE(crate->activeSelf());
  EXPECT_TRUE(awakeLog().empty());

  // Awake runs inside this call, since the log is read straight after it with no frame step
  // between.
  crate->SetActive(true);

  EXPECT_EQ(awakeLog(), (std::vector<std::string>{"TestGun@Crate ammo=7", "TestSight@Lid"}));
}

TEST_F(Templates, PlacementUnderAParentAndAtAWorldPose) {
  Ref<SceneObject> holder = SceneObject::Create("Holder");
  holder->transform().SetPosition({10, 0, 0});

  // Given only a parent, the template's position counts as local: (1, 2, 3) under a holder at x =
  // 10 ends up at (11, 2, 3) in the world.
  Ref<SceneObject> local = Instantiate(Gun(), holder->transform());
  EXPECT_EQ(local->transform().parent().get(), &holder->transform());
  EXPECT_EQ(local->transform().localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(local->transform().position(), Vector3(11, 2, 3));

  const Quaternion turn = Quaternion::Euler(0, 45, 0);
  // An explicit position and rotation are world values even under a parent. A local reading would
  // put x at 15 instead of 5.
  Ref<SceneObject> placed = Instantiate(Gun(), Vector3(5, 0, 5), turn, holder->transform());
  EXPECT_EQ(placed->transform().parent().get(), &holder->transform());
  EXPECT_EQ(placed->transform().position(), Vector3(5, 0, 5));
  EXPECT_EQ(placed->transform().rotation(), turn);

  Ref<SceneObject> loose = Instantiate(Gun(), Vector3(0, 1, 0), turn);
  EXPECT_FALSE(loose->transform().parent());
  EXPECT_EQ(loose->transform().position(), Vector3(0, 1, 0));
}

TEST_F(Templates, AMissingTemplateIsAnErrorNotACrash) {
  // Load and Instantiate both sit inside the macro, so the test accepts the error from either one.
  EXPECT_THROW(Instantiate(ResourceFolder::Load<ObjectTemplate>("Test/NoSuchThing")), EngineError);
}

}  // namespace
