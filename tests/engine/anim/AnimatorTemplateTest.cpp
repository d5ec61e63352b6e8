/*
 * Instantiates the soldier from a template and checks that its components arrive configured and
 * that the animator maps human bones to transforms in its own hierarchy. The map is resolved when
 * the animator binds, not on each query, so tests that rename objects or edit the map must rebind
 * or reactivate before they see a change. A clone is checked the same way: it shares the
 * controller but has its own parameters, states and bones.
 */
#include <gtest/gtest.h>

#include "engine/anim/AimIK.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

using engine::HumanBodyBones;

class AnimatorTemplateTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    soldier_ = engine::Instantiate(
        engine::ResourceFolder::Load<engine::ObjectTemplate>("Test/AnimSoldier"));
    // The handle may be empty if the template has no animator, which is why the first test asserts
    // it before use.
    animator_ = soldier_->GetComponent<engine::Animator>();
  }

  engine::Ref<engine::SceneObject> soldier_;
  engine::Ref<engine::Animator> animator_;
};

TEST_F(AnimatorTemplateTest, TemplateSetsControllerSpeedAndOtherPlayers) {
  ASSERT_TRUE(animator_);
  // No frame has run yet, so instantiating alone must have bound the controller and entered the
  // default states.
  EXPECT_TRUE(animator_->isInitialized());
  EXPECT_FLOAT_EQ(animator_->speed, 1.5f);
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(1).IsName("Idle"));
  auto aim = soldier_->GetComponent<engine::AimIK>();
  ASSERT_TRUE(aim);
  // The template can only name the target; by now it must have become a reference to the transform
  // in this instance.
  EXPECT_EQ(aim->aimTransform->name(), "Bip001 R Hand");
  EXPECT_FLOAT_EQ(aim->positionWeight, 0.5f);
  auto clips = soldier_->GetComponent<engine::Animation>();
  ASSERT_TRUE(clips);
  EXPECT_EQ(clips->GetClipCount(), 2);
  EXPECT_FALSE(clips->isPlaying());
}

TEST_F(AnimatorTemplateTest, BonesResolveThroughTheBoneMap) {
  const auto skeleton = soldier_->transform().Find("Bip001");
  EXPECT_EQ(animator_->GetBoneTransform(HumanBodyBones::Head),
            skeleton->Find("Bip001 Spine/Bip001 Head"));
  EXPECT_EQ(animator_->GetBoneTransform(HumanBodyBones::RightHand),
            skeleton->Find("Bip001 Spine/Bip001 R Hand"));
  // A bone with no match gives an empty handle, not an error.
  EXPECT_FALSE(animator_->GetBoneTransform(HumanBodyBones::LeftHand));
  // Pins the numeric values, so inserting or reordering enumerators ahead of these fails here.
  EXPECT_EQ(static_cast<int>(HumanBodyBones::Head), 10);
  EXPECT_EQ(static_cast<int>(HumanBodyBones::RightHand), 18);
}

TEST_F(AnimatorTemplateTest, RenamedSkeletonIsFoundAfterRebindAndReactivation) {
  auto first = soldier_->transform().Find("Bip001");
  auto second = soldier_->transform().Find("Bip002");
  // The two skeletons trade names, so the path in the map now leads to the other one.
  first->gameObject().name = "Bip002";
  second->gameObject().name = "Bip001";
  // Until rebinding the animator keeps the bones it had.
  EXPECT_EQ(animator_->GetBoneTransform(HumanBodyBones::Spine), first->Find("Bip001 Spine"));
  // Looks the paths up again by current name, which moves the spine to the second skeleton.
  animator_->Rebind();
  EXPECT_EQ(animator_->GetBoneTransform(HumanBodyBones::Spine), second->Find("Bip001 Spine"));
  // The second skeleton gives up the name before the first takes it back, so the lookup finds a
  // single Bip001.
  second->gameObject().name = "Bip003";
  first->gameObject().name = "Bip001";
  // Reactivating the object must rebind without a call to Rebind.
  soldier_->SetActive(false);
  soldier_->SetActive(true);
  EXPECT_EQ(animator_->GetBoneTransform(HumanBodyBones::Spine), first->Find("Bip001 Spine"));
}

TEST_F(AnimatorTemplateTest, BadBoneMapEntriesWarnAndAreSkipped) {
  // An entry has the form bone=path. Tail is no known bone, Head lacks the equals sign, and only
  // the Spine entry is valid.
  animator_->boneMap = {"Tail=Bip001", "Head", "Spine=Bip001/Bip001 Spine"};
  animator_->Rebind();
  EXPECT_TRUE(log().Contains("bad bone map entry \"Tail=Bip001\""));
  EXPECT_TRUE(log().Contains("bad bone map entry \"Head\""));
  // Head did resolve under the template's map, so rebinding must also drop bones that the new map
  // no longer supplies.
  EXPECT_FALSE(animator_->GetBoneTransform(HumanBodyBones::Head));
  EXPECT_TRUE(animator_->GetBoneTransform(HumanBodyBones::Spine));
}

TEST_F(AnimatorTemplateTest, CopiesRunTheirOwnState) {
  auto copy = engine::Instantiate(soldier_);
  auto other = copy->GetComponent<engine::Animator>();
  ASSERT_TRUE(other);
  // The same controller object serves both animators, so nothing that changes during play may be
  // kept in it.
  EXPECT_EQ(other->controller, animator_->controller);
  // Set on the original alone; if the copy shared parameters, it would leave Idle in the same
  // frame.
  animator_->SetBool("Shoot", true);
  Step(1);
  EXPECT_TRUE(animator_->GetCurrentAnimatorStateInfo(1).IsName("ShootTree"));
  EXPECT_TRUE(other->GetCurrentAnimatorStateInfo(1).IsName("Idle"));
  // The copy's bones are its own.
  EXPECT_TRUE(other->GetBoneTransform(HumanBodyBones::Head)->IsChildOf(copy->transform()));
}
