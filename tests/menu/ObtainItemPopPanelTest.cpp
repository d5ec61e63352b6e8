/*
 * Drives the item pop-up through the panel manager in simulated time and reads its widgets by
 * path. Show opens the panel with a reward carrier, the test steps the clock past the reveal, and
 * the checks then cover the widgets, the confirm button and the profile models behind the proxies.
 * Fragment rewards run as parameterized cases that put the M4A1 into a known state before the
 * panel opens, because the bar and the new-weapon announcement depend on that state.
 */
#include "menu/ObtainItemPopPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "RewardFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/GetNewWeaponPanel.h"
#include "menu/PopupWidgets.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WeaponProxy.h"

namespace {

using QM01::ObtainItemPopPanel;
using QM01::PopupWidgets;
using QM01::RewardItemCarrier;

class ObtainItemTest : public RewardFixture {
 protected:
  void SetUp() override { RewardFixture::SetUp(); }
  static engine::Ref<ObtainItemPopPanel> Show(RewardItemCarrier item) {
    return engine::PanelManager::Open<ObtainItemPopPanel>(
        engine::UILayer::PopUp, ObtainItemPopPanel::OpenData::Create(item));
  }
  static RewardItemCarrier Fragments(WeaponEnum weapon, int count) {
    RewardItemCarrier item;
    item.PropType = PropEnum::Fragments;
    item.WeaponNameEnum = weapon;
    item.RewardCnt = count;
    item.SpritePath = "WeaponUI/M4A1";
    return item;
  }
  static float Fill(const ObtainItemPopPanel& panel) {
    return PopupWidgets::Find<engine::Image>(panel, "BGImg/RewardFragment/ProgressBg/ProgressImg")
        ->fillAmount();
  }
  static bool CanConfirm(const ObtainItemPopPanel& panel) {
    return PopupWidgets::Interactable(panel, "ConfirmBtn");
  }
};

TEST_F(ObtainItemTest, APlainItemShowsItsCountAndIsGrantedOnce) {
  RewardItemCarrier gold;
  gold.PropType = PropEnum::Gold;
  gold.RewardCnt = 1;
  gold.SpritePath = "Props/Gold";
  // The balance is read before the panel opens, so the final check holds for whatever amount the
  // profile starts with.
  const int coins = QM01::PlayerModelProxy::Instance().PlayerModel().CurCoin();
  const auto panel = Show(gold);
  EXPECT_EQ(PopupWidgets::Find<engine::Text>(*panel, "BGImg/RewardItem/RewardCntText")->text, "X1");
  // The confirm button stays locked while the item is being revealed; 1.6 s is long enough for it
  // to unlock.
  EXPECT_FALSE(CanConfirm(*panel));
  StepSeconds(1.6f);
  EXPECT_TRUE(CanConfirm(*panel));
  Tap(*panel, "ConfirmBtn");
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(QM01::PlayerModelProxy::Instance().PlayerModel().CurCoin(), coins + 1);
}

// `fill` is the expected share of the fragments the weapon needs, capped at 1. With a need of 60,
// 20 + 5 gives 25/60 and 20 + 40 gives exactly 1.
struct FragmentCase {
  bool owned;
  int before;
  int added;
  float fill;
  bool newWeapon;
};

class ObtainFragments : public ObtainItemTest,
                        public ::testing::WithParamInterface<FragmentCase> {};

TEST_P(ObtainFragments, FillTheBarAndCompleteTheWeapon) {
  // Held by reference, so the checks at the end see what the pop-up wrote to the proxy's own
  // model.
  QM01::WeaponModel& m4 =
      *QM01::WeaponProxy::Instance().FindWeaponByWeaponNameEnum(WeaponEnum::M4A1);
  m4.SetUnLocked(GetParam().owned);
  m4.SetCurFragment(GetParam().before);
  const auto panel = Show(Fragments(WeaponEnum::M4A1, GetParam().added));
  // The bar is still at zero 1.5 s after opening and has reached its final value by 2.5 s, so the
  // two steps sample it before and after its fill.
  StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(Fill(*panel), 0.0f) << "the bar starts empty";
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(Fill(*panel), GetParam().fill);
  EXPECT_TRUE(CanConfirm(*panel));
  EXPECT_EQ(engine::PanelManager::IsOpen<QM01::GetNewWeaponPanel>(), GetParam().newWeapon);
  EXPECT_EQ(m4.UnLocked(), GetParam().owned || GetParam().newWeapon);
  // Completing the weapon does not use up the fragments: 20 + 40 leaves 60 stored.
  EXPECT_EQ(m4.CurFragment(), GetParam().before + GetParam().added);
}

INSTANTIATE_TEST_SUITE_P(Cases, ObtainFragments,
                         ::testing::Values(FragmentCase{false, 20, 5, 25.0f / 60.0f, false},
                                           FragmentCase{false, 20, 40, 1.0f, true},
                                           // Completing fragments of a weapon already owned
                                           // announce no new weapon.
                                           FragmentCase{true, 20, 40, 1.0f, false}));

TEST_F(ObtainItemTest, FragmentsOfNoKnownWeaponAreGrantedAsAPlainItemAndCanBeConfirmed) {
  // No weapon matches None, so there is no progress to show; the panel logs that and falls back to
  // the plain item node, and the confirm button must still unlock or the player would be stuck.
  const auto panel = Show(Fragments(WeaponEnum::None, 5));
  EXPECT_TRUE(log().Contains("shown without their progress"));
  StepSeconds(1.6f);
  EXPECT_TRUE(PopupWidgets::Node(*panel, "BGImg/RewardItem")->gameObject().activeSelf());
  EXPECT_TRUE(CanConfirm(*panel));
}

}  // namespace
