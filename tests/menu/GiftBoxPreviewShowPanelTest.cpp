/*
 * Opens the gift box preview with a chosen number of pictures and checks how its widget pool
 * serves a second, smaller preview. It then checks the two conversions from a gift box line to a
 * reward: the preview conversion names a picture without a count, while the opening conversion
 * draws a count and, for fragments, a weapon. Both conversions give an empty result when the line
 * can yield nothing.
 */
#include "menu/GiftBoxPreviewShowPanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "RewardFixture.h"
#include "menu/GiftBoxRewardItemData.h"
#include "menu/PopupWidgets.h"
#include "profile/WeaponProxy.h"

namespace {

using QM01::GiftBoxPreviewShowPanel;
using QM01::GiftBoxRewardItemData;
using QM01::RewardItemCarrier;

class GiftBoxPreviewTest : public RewardFixture {
 protected:
  // The count must not be negative, because it is cast to an unsigned size before it sizes the
  // list.
  static engine::Ref<GiftBoxPreviewShowPanel> Preview(int pictures) {
    std::vector<RewardItemCarrier> items(static_cast<std::size_t>(pictures));
    for (auto& item : items) item.SpritePath = "Props/Gold";
    return engine::PanelManager::Open<GiftBoxPreviewShowPanel>(
        engine::UILayer::PopUp, GiftBoxPreviewShowPanel::OpenData::Create(items));
  }
  static int ActiveWidgets(const GiftBoxPreviewShowPanel& panel) {
    int active = 0;
    for (const auto& widget : panel.RewardItemUIPoolList)
      active += widget->gameObject().activeSelf();
    return active;
  }
};

TEST_F(GiftBoxPreviewTest, ASecondPreviewReusesTheFirstsWidgetsAndHidesTheRest) {
  auto panel = Preview(5);
  StepSeconds(1.2f);
  EXPECT_EQ(panel->RewardItemUIPoolList.size(), 5u);
  EXPECT_FLOAT_EQ(panel->RewardUIElement.back()->Content->localScale().x, 1.0f);
  const auto first = panel->RewardItemUIPoolList[0];
  Tap(*panel, "BgImg/ConfirmBtn");
  EXPECT_FALSE(panel->isShown());
  panel = Preview(2);
  EXPECT_EQ(panel->RewardItemUIPoolList.size(), 5u);
  EXPECT_EQ(panel->RewardUIElement.size(), 2u);
  // The pool keeps all five widgets, and the second preview takes from its front, so the very same
  // widget object comes back.
  EXPECT_EQ(panel->RewardUIElement[0], first);
  EXPECT_EQ(ActiveWidgets(*panel), 2);
}

// The parameters run bottom then top, but the record is filled top first: Line(Gold, 1, 2, 30)
// becomes {Prop, Gold, 2, 1, 30, Blue}.
GiftBoxRewardItemData Line(PropEnum prop, int bottom, int top, float probability) {
  return {QM01::RewardItemTypeEnum::Prop, prop, top, bottom, probability,
          QM01::RewardQuality::Blue};
}

TEST_F(GiftBoxPreviewTest, APreviewPictureIsMadeForEveryLineThatCanComeOut) {
  EXPECT_FALSE(
      GiftBoxRewardItemData::ChangeTypePreviewRewardItemCarrier(Line(PropEnum::Gold, 1, 2, 0.0f)));
  const auto gold =
      GiftBoxRewardItemData::ChangeTypePreviewRewardItemCarrier(Line(PropEnum::Gold, 1, 2, 30.0f));
  ASSERT_TRUE(gold);
  EXPECT_EQ(gold->DisplayName, "Gold");
  EXPECT_EQ(gold->SpritePath, "Props/Gold");
  EXPECT_EQ(gold->RewardCnt, 0);
  EXPECT_EQ(gold->WeaponNameEnum, WeaponEnum::None);
  EXPECT_EQ(gold->Quality, QM01::RewardQuality::Blue);
}

TEST_F(GiftBoxPreviewTest, AnOpenedLineDrawsItsCountBelowTheTopAndItsFragmentWeapon) {
  // The count is random, so many draws are checked; 100 to 199 are valid and 200 itself is
  // excluded.
  for (int draw = 0; draw < 50; ++draw) {
    const auto gold = GiftBoxRewardItemData::ChangeTypeToRewardItemCarrier(
        Line(PropEnum::Gold, 100, 200, 100.0f));
    ASSERT_TRUE(gold);
    EXPECT_GE(gold->RewardCnt, 100);
    EXPECT_LT(gold->RewardCnt, 200);
  }
  // With both ends equal the half-open range holds no number, and the count is then the shared
  // value.
  EXPECT_EQ(
      GiftBoxRewardItemData::ChangeTypeToRewardItemCarrier(Line(PropEnum::Gold, 500, 500, 100.0f))
          ->RewardCnt,
      500);
  EXPECT_FALSE(
      GiftBoxRewardItemData::ChangeTypeToRewardItemCarrier(Line(PropEnum::Gold, 1, 5, 0.0f)));
  const auto fragments = GiftBoxRewardItemData::ChangeTypeToRewardItemCarrier(
      Line(PropEnum::Fragments, 5, 11, 100.0f));
  ASSERT_TRUE(fragments);
  EXPECT_EQ(fragments->DisplayName, "Fragments");
  EXPECT_EQ(
      fragments->SpritePath,
      "WeaponUI/" + std::string(engine::EnumNames<WeaponEnum>::Name(fragments->WeaponNameEnum)));
  // With every weapon unlocked no fragments can be given, so the line yields nothing even at
  // probability 100.
  for (QM01::WeaponModel* weapon : QM01::WeaponProxy::Instance().WeaponList())
    weapon->SetUnLocked(true);
  EXPECT_FALSE(GiftBoxRewardItemData::ChangeTypeToRewardItemCarrier(
      Line(PropEnum::Fragments, 5, 11, 100.0f)))
      << "no locked fragment weapon is left";
}

}  // namespace
