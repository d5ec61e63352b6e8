/*
 * Tests Prop, the object behind loot and loot boxes: how a roll picks a kind, how CreateProp
 * builds the object, what a box draws as its contents, and when a box out of view disappears. The
 * fixture makes loot through Prop::CreateProp and boxes by hand, then steps frames so that the
 * components can set themselves up and run their clocks. Contents, weapon models and clocks are
 * checked only after a step, since they come from the frame run and not from creation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "match/Prop.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponProxy.h"
#include "support/GameTest.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

class PropTest : public GameTest {
 protected:
  Ref<SceneObject> Point(Vector3 at) {
    Ref<SceneObject> point = SceneObject::Create("Point");
    point->transform().SetPosition(at);
    return point;
  }

  // Makes loot until one of the kind turns up.
  Ref<Prop> LootOf(PropType kind) {
    // Behind the camera of AddCamera, which looks along +z; the test on other kinds relies on
    // this.
    Ref<SceneObject> point = Point({5, 0, -5});
    // The kind is random, so it tries again up to a limit. If rolls are even over 0 to 99, a kind
    // with ten of them is missed 100 times running with a chance of 0.9 to the power 100, about 1
    // in 38,000. Loot of other kinds stays in the scene.
    for (int i = 0; i < 100; ++i) {
      Ref<SceneObject> loot = Prop::CreateProp(Ref<engine::Transform>(point->transform()),
                                               point->transform().position());
      if (loot && loot->GetComponent<Prop>()->MyPropType == kind) return loot->GetComponent<Prop>();
    }
    // An empty reference means the kind never came up; callers assert on it.
    return {};
  }

  // A main camera at the origin looking along +z.
  void AddCamera() {
    Ref<SceneObject> eye = SceneObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->AddComponent<engine::Camera>();
  }

  // The kind is set after the component is added, so it must be in place before the next Step,
  // which is when the box is expected to draw its contents.
  Ref<Prop> BoxAt(Vector3 at) {
    Ref<SceneObject> box = SceneObject::Create("Box");
    box->transform().SetPosition(at);
    Ref<Prop> prop = box->AddComponent<Prop>();
    prop->MyPropType = PropType::Box;
    return prop;
  }
};

TEST_F(PropTest, TheRollPicksTheKindAndNeverABox) {
  struct Case {
    int r;
    PropType kind;
  };
  // Both ends of each range are listed, so a bound that is off by one fails: 29 is still Ammo and
  // 30 is already Weapon.
  for (const Case& c :
       {Case{0, PropType::Ammo}, Case{29, PropType::Ammo}, Case{30, PropType::Weapon},
        Case{59, PropType::Weapon}, Case{60, PropType::BloodPack}, Case{69, PropType::BloodPack},
        Case{70, PropType::Grenade}, Case{79, PropType::Grenade}, Case{80, PropType::Helmet},
        Case{89, PropType::Helmet}, Case{90, PropType::Boots}, Case{99, PropType::Boots}})
    EXPECT_EQ(Prop::KindOfRoll(c.r), c.kind) << c.r;
}

TEST_F(PropTest, LootIsMadeFromItsKindsTemplateUnderTheParentAtThePosition) {
  Ref<SceneObject> point = Point({10, 2, -4});
  std::set<PropType> seen;
  for (int i = 0; i < 60; ++i) {
    // Differs from the parent's position, so the check below fails if the value is taken as local
    // to the parent: that would put the loot at (20, 3.2, -6).
    const Vector3 at{10, 1.2f, -2};
    Ref<SceneObject> loot = Prop::CreateProp(Ref<engine::Transform>(point->transform()), at);
    ASSERT_TRUE(loot);
    Ref<Prop> prop = loot->GetComponent<Prop>();
    ASSERT_TRUE(prop);
    EXPECT_EQ(loot->name, engine::EnumNames<PropType>::Name(prop->MyPropType));
    EXPECT_EQ(loot->layer(), 27);
    EXPECT_EQ(loot->transform().parent().get(), &point->transform());
    EXPECT_LT(Vector3::Distance(loot->transform().position(), at), 1e-4f);
    seen.insert(prop->MyPropType);
  }
  // Needs all six kinds within the 60 draws, and also shows that a Box is not among them.
  EXPECT_EQ(seen, (std::set<PropType>{PropType::Ammo, PropType::Weapon, PropType::BloodPack,
                                      PropType::Grenade, PropType::Helmet, PropType::Boots}));
}

TEST_F(PropTest, ABoxHoldsAWeaponAndTwoDifferentOtherKinds) {
  const std::vector<PropType> others{PropType::Ammo, PropType::BloodPack, PropType::Grenade,
                                     PropType::Helmet, PropType::Boots};
  std::set<int> weaponIds;
  for (int i = 0; i < 40; ++i) {
    Ref<Prop> box = BoxAt({0, 0, 5});
    Step();
    ASSERT_EQ(box->BoxPropList.size(), 3u);
    EXPECT_EQ(box->BoxPropList[0], PropType::Weapon);
    EXPECT_NE(box->BoxPropList[1], box->BoxPropList[2]);
    for (int k = 1; k < 3; ++k) {
      EXPECT_NE(std::ranges::find(others, box->BoxPropList[k]), others.end());
      EXPECT_EQ(std::ranges::find(box->RandomList, box->BoxPropList[k]), box->RandomList.end())
          << "a drawn kind leaves the list";
    }
    // Five other kinds less the two drawn leave three.
    EXPECT_EQ(box->RandomList.size(), 3u);
    weaponIds.insert(box->WeaponId);
  }
  // The set of ids over 40 boxes must match exactly, so each of the three has to be drawn at least
  // once.
  EXPECT_EQ(weaponIds, (std::set<int>{0, 6, 18}));
}

TEST_F(PropTest, AWeaponLootShowsAStrongGunFloatingOverItsItem) {
  Ref<Prop> prop = LootOf(PropType::Weapon);
  ASSERT_TRUE(prop);
  Step();
  const QM01::WeaponModel* weapon = QM01::WeaponProxy::Instance().GetWeapon(prop->WeaponId);
  ASSERT_NE(weapon, nullptr);
  EXPECT_GE(weapon->WeaponLevel, 4);
  EXPECT_NE(weapon->WeaponType, QM01::WeaponType::Knife);
  Ref<engine::Transform> item = prop->transform().Find("Item");
  ASSERT_TRUE(item);
  ASSERT_EQ(item->childCount(), 1);
  engine::Transform& model = *item->GetChild(0);
  EXPECT_LT(Vector3::Distance(model.localPosition(), {0, 0.15f, 0}), 1e-5f);
  ASSERT_GT(model.childCount(), 0) << "the gun's parts";
  // Held in a std::function so that the lambda can call itself by name and reach parts at any
  // depth.
  const std::function<void(engine::Transform&)> onLootLayer = [&](engine::Transform& t) {
    EXPECT_EQ(t.gameObject().layer(), 27) << t.gameObject().name;
    for (int i = 0; i < t.childCount(); ++i) onLootLayer(*t.GetChild(i));
  };
  onLootLayer(model);
}

TEST_F(PropTest, OtherKindsAreLeftAsTheyCameAndNeverRunOutOfTime) {
  AddCamera();  // all of them lie behind it
  std::vector<Ref<Prop>> loot;
  for (PropType kind : {PropType::Ammo, PropType::BloodPack, PropType::Helmet}) {
    loot.push_back(LootOf(kind));
    ASSERT_TRUE(loot.back());
  }
  // 660 frames are 11 seconds, longer than the ten after which a box out of view goes.
  Step(60 * 11);
  for (const Ref<Prop>& prop : loot) {
    ASSERT_TRUE(prop);
    EXPECT_TRUE(prop->BoxPropList.empty());
    EXPECT_EQ(prop->WeaponId, 0);
    EXPECT_FLOAT_EQ(prop->DesTime, 10.0f);
  }
}

TEST_F(PropTest, ABoxOutOfViewForTenSecondsInAllIsGone) {
  AddCamera();
  Ref<Prop> ahead = BoxAt({6, 0, 7});     // 41 degrees off the view
  Ref<Prop> aside = BoxAt({8, 3, 1});     // 83 degrees
  Ref<Prop> behind = BoxAt({-1, 0, -5});  // behind the camera
  Ref<Prop> above = BoxAt({0, 6, 0});     // no horizontal direction
  Step(300);                              // 5 s
  ASSERT_TRUE(aside);
  EXPECT_NEAR(aside->DesTime, 5.0f, 0.05f);
  // Turned to face it for a while: its clock stands still and does not come back.
  Ref<SceneObject> eye(engine::Camera::main()->gameObject());
  // A yaw of 83 degrees points the camera straight at the box at (8, 3, 1), since atan(8 / 1) is
  // about 83.
  eye->transform().SetRotation(engine::Quaternion::Euler({0, 83, 0}));
  Step(120);
  EXPECT_NEAR(aside->DesTime, 5.0f, 0.05f);
  eye->transform().SetRotation(engine::Quaternion::identity());
  // 300 + 290 frames out of view make about 9.8 seconds, just short of the limit; the 15 after
  // them bring it to about 10.1. The 120 frames in view do not count.
  Step(290);
  EXPECT_TRUE(aside);
  Step(15);
  EXPECT_FALSE(aside);
  // Never brought into view, so its ten seconds ran out earlier than those of the box at the side.
  EXPECT_FALSE(behind);
  ASSERT_TRUE(ahead);
  EXPECT_FLOAT_EQ(ahead->DesTime, 10.0f);
  ASSERT_TRUE(above);
  EXPECT_FLOAT_EQ(above->DesTime, 10.0f);
}

}  // namespace
