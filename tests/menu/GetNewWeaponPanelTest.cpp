/*
 * Tests of the pop-up that celebrates a new weapon. Opening it equips the weapon, and its OK
 * button hides it without destroying it, so the next Open() reuses the same panel. Each opener may
 * pass a callback, which has to run once when the panel hides, in the order of opening, and not
 * again when CloseAll() removes the panel later.
 */
#include "menu/GetNewWeaponPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "menu/PopupWidgets.h"
#include "profile/WeaponProxy.h"
#include "profile/WeaponTypeModel.h"

namespace {

using QM01::GetNewWeaponPanel;
using QM01::PopupWidgets;

class GetNewWeaponTest : public RewardFixture {
 protected:
  static engine::Ref<GetNewWeaponPanel> Celebrate(WeaponEnum weapon) {
    QM01::RewardItemCarrier carrier;
    carrier.RewardType = QM01::RewardItemTypeEnum::Weapon;
    carrier.WeaponNameEnum = weapon;
    carrier.SpritePath = "WeaponUI/" + std::string(engine::EnumNames<WeaponEnum>::Name(weapon));
    return engine::PanelManager::Open<GetNewWeaponPanel>(
        engine::UILayer::PopUp, GetNewWeaponPanel::OpenData::Create(carrier));
  }
  static QM01::WeaponModel& Weapon(WeaponEnum weapon) {
    return *QM01::WeaponProxy::Instance().FindWeaponByWeaponNameEnum(weapon);
  }
  // Equipment is kept per weapon type, so this finds the entry of the weapon's type and returns
  // the id equipped there, or -1 if the type has no entry.
  static int Equipped(const QM01::WeaponModel& weapon) {
    for (const QM01::WeaponTypeModel* type : QM01::WeaponProxy::Instance().WeaponTypeList()) {
      if (type->WeaponType == weapon.WeaponType) return type->EquipWeaponId();
    }
    return -1;
  }
};

TEST_F(GetNewWeaponTest, EquipsEachWeaponItShowsWithoutUnlockingIt) {
  const QM01::WeaponModel& m4 = Weapon(WeaponEnum::M4A1);
  const QM01::WeaponModel& p90 = Weapon(WeaponEnum::P90);
  // Both weapons must share a type: only then does equipping the P90 replace the M4A1 in the same
  // slot.
  ASSERT_EQ(m4.WeaponType, p90.WeaponType);
  auto panel = Celebrate(WeaponEnum::M4A1);
  // No frame has passed since Open(), so the weapon must be equipped within that call.
  EXPECT_EQ(Equipped(m4), m4.Id);
  EXPECT_FALSE(m4.UnLocked()) << "unlocking is the opener's business";
  StepSeconds(1.0f);
  Tap(*panel, "BG/BtnOk");
  EXPECT_FALSE(panel->isShown());
  EXPECT_TRUE(engine::PanelManager::Get<GetNewWeaponPanel>()) << "hidden, kept for the next";
  panel = Celebrate(WeaponEnum::P90);
  EXPECT_EQ(Equipped(p90), p90.Id);
  EXPECT_EQ(PopupWidgets::Find<engine::Image>(*panel, "BG/ImgWeapon")->sprite,
            engine::Sprite::Load("WeaponUI/P90"));
}

TEST_F(GetNewWeaponTest, TellsItsOpenerOnceWhenItHidesEvenIfASceneLoadClosesItLater) {
  int told = 0;
  QM01::RewardItemCarrier carrier;
  carrier.WeaponNameEnum = WeaponEnum::M4A1;
  const auto panel = engine::PanelManager::Open<GetNewWeaponPanel>(
      engine::UILayer::PopUp, GetNewWeaponPanel::OpenData::Create(carrier, [&told] { ++told; }));
  StepSeconds(1.0f);
  Tap(*panel, "BG/BtnOk");
  engine::PanelManager::CloseAll();
  Step();
  EXPECT_EQ(told, 1);
}

TEST_F(GetNewWeaponTest, OpenedAgainWhileShownEveryOpenerHearsTheOneHideOnceInOrder) {
  std::vector<std::string> told;
  // The callback holds opener by value because it runs long after this lambda has returned; told
  // is held by reference and outlives the panel's use of it.
  const auto open = [&told](WeaponEnum weapon, std::string opener) {
    QM01::RewardItemCarrier carrier;
    carrier.WeaponNameEnum = weapon;
    return engine::PanelManager::Open<GetNewWeaponPanel>(
        engine::UILayer::PopUp,
        GetNewWeaponPanel::OpenData::Create(carrier, [&told, opener] { told.push_back(opener); }));
  };
  open(WeaponEnum::M4A1, "first");
  Step();
  const auto panel = open(WeaponEnum::P90, "second");
  EXPECT_TRUE(told.empty()) << "the first weapon's showing ends with the pop-up, not before";
  EXPECT_EQ(Equipped(Weapon(WeaponEnum::P90)), Weapon(WeaponEnum::P90).Id);
  StepSeconds(1.0f);
  Tap(*panel, "BG/BtnOk");
  EXPECT_EQ(told, (std::vector<std::string>{"first", "second"}));
  // Reused hidden, then closed by a scene load: nobody hears it twice.
  open(WeaponEnum::MP5, "third");
  StepSeconds(1.0f);
  Tap(*panel, "BG/BtnOk");
  engine::PanelManager::CloseAll();
  Step();
  // "first" and "second" must not return here: a hide uses up its callbacks, although the panel
  // lives on.
  EXPECT_EQ(told, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(GetNewWeaponTest, ItsOkButtonComesUpOverAStoppedGame) {
  engine::Time::SetTimeScale(0.0f);
  const auto panel = Celebrate(WeaponEnum::M4A1);
  // With the time scale at 0 the button still has to reach full size, so its animation cannot run
  // on scaled game time.
  StepSeconds(0.7f);
  EXPECT_FLOAT_EQ(PopupWidgets::Node(*panel, "BG/BtnOk")->localScale().x, 1.0f);
}

}  // namespace
