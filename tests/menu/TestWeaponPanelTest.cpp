/*
 * Opens the trial-weapon panel through the panel manager and checks who gets an offer, how often,
 * and what follows from the ad and close buttons. Each test first sets which weapons are owned,
 * since the offer is drawn from the unowned ones when the panel is made. The tests then read the
 * panel's fields, the ad layer's record and the weapon's trial count. Closing shows in the panel
 * manager after a further frame, so those checks come after a step.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Random.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "framework/ui/ZRCommonUIData.h"
#include "menu/ShopFixture.h"
#include "menu/TestWeaponPanel.h"
#include "profile/RewardItemCarrier.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponProxy.h"

namespace {

using QM01::TestWeaponPanel;
using QM01::WeaponModel;
using QM01::WeaponProxy;

constexpr int kOpenGetWeapon = 1;

class TrialOffer : public ShopFixture {
 protected:
  // Owns every weapon but those named, so only they can be offered.
  static void OwnAllBut(std::initializer_list<std::string> kept) {
    for (WeaponModel* weapon : WeaponProxy::Instance().WeaponList()) {
      bool keep = false;
      for (const std::string& name : kept) keep = keep || weapon->Name == name;
      if (!keep) weapon->SetUnLocked(true);
    }
  }
};

// The panel closes itself while it is being made; the framework stops the open there.
TEST_F(TrialOffer, WithNothingToOfferThePanelClosesRightAfterItIsMade) {
  // With all weapons owned there is no candidate, so Open itself returns an empty reference rather
  // than a panel that closes later.
  WeaponProxy::Instance().UnLockAllWeapon();
  EXPECT_FALSE(engine::PanelManager::Open<TestWeaponPanel>(engine::UILayer::PopUp));
  EXPECT_FALSE(engine::PanelManager::Get<TestWeaponPanel>());
  Step();
  EXPECT_FALSE(engine::SceneObject::Find("TestWeaponPanel"));
  // A weapon of trial weight 0 is never offered either.
  OwnAllBut({"M9"});
  // OwnAllBut unlocks weapons but locks none, so M9, unlocked at the top of this test, has to be
  // locked again by hand.
  for (WeaponModel* weapon : WeaponProxy::Instance().WeaponList())
    if (weapon->Name == "M9") weapon->SetUnLocked(false);
  // Guards the premise: with a weight above 0 the refusal below would say nothing about weightless
  // weapons.
  ASSERT_EQ(WeaponProxy::Instance().GetWeapon(1)->TryWeapon, 0);
  EXPECT_FALSE(engine::PanelManager::Open<TestWeaponPanel>(engine::UILayer::PopUp));
}

TEST_F(TrialOffer, WeaponsAreOfferedInProportionToTheirTrialWeight) {
  OwnAllBut({"DesertEagleGOLD", "M134"});
  // A fixed seed keeps the draws the same from run to run, so the tolerances below cannot fail by
  // chance.
  engine::Random::InitState(7);
  std::map<std::string, int> offered;
  constexpr int kOpens = 600;
  for (int i = 0; i < kOpens; ++i) {
    const engine::Ref<TestWeaponPanel> panel =
        engine::PanelManager::Open<TestWeaponPanel>(engine::UILayer::PopUp);
    ASSERT_TRUE(panel && panel->offered);
    ++offered[panel->offered->Name];
    // The offer is drawn while a panel is made, so the old one must be gone before the next open.
    engine::PanelManager::Close<TestWeaponPanel>();
    Step();
  }
  ASSERT_EQ(offered.size(), 2u);
  // Weights 10 and 20: a third and two thirds.
  EXPECT_NEAR(offered["DesertEagleGOLD"] / double(kOpens), 1.0 / 3.0, 0.06);
  // The tolerance of 0.06 is 36 of 600 opens: M134 may come 364 to 436 times around the expected
  // 400.
  EXPECT_NEAR(offered["M134"] / double(kOpens), 2.0 / 3.0, 0.06);
}

TEST_F(TrialOffer, WatchingTheAdGivesOneTrialOpensTheNewWeaponPopUpAndCloses) {
  OwnAllBut({"M134"});
  const engine::Ref<TestWeaponPanel> panel =
      engine::PanelManager::Open<TestWeaponPanel>(engine::UILayer::PopUp);
  ASSERT_TRUE(panel);
  Step();
  EXPECT_EQ(panel->TxtTestWeaponName->text, "M134");
  ASSERT_TRUE(panel->ImgTestWeapon->sprite);
  // Counted before the tap, so sounds played while opening do not matter.
  const int clicks = PlaysOf("btn");
  Tap(panel->BtnTestWeapon->transform());
  EXPECT_EQ(PlaysOf("btn"), clicks) << "the trial button plays no click";
  EXPECT_EQ(ads.rewardPlacements, std::vector<std::string>{"GamePanel"});
  const WeaponModel& m134 = *WeaponProxy::Instance().GetWeapon(9);
  EXPECT_EQ(m134.TryUseCnt(), 1);
  const auto offers = RequestsOf<ZRCommonUIData<QM01::RewardItemCarrier>>(kOpenGetWeapon);
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0]->Data.SpritePath, "WeaponUI/M134");
  EXPECT_EQ(offers[0]->Data.RewardType, QM01::RewardItemTypeEnum::Weapon);
  EXPECT_EQ(offers[0]->Data.RewardCnt, 1);
  Step();
  EXPECT_FALSE(engine::PanelManager::Get<TestWeaponPanel>());
}

TEST_F(TrialOffer, AFailedAdGrantsNothingAndTheCloseButtonClicksAndCloses) {
  OwnAllBut({"M134"});
  ads.pays = false;
  const engine::Ref<TestWeaponPanel> panel =
      engine::PanelManager::Open<TestWeaponPanel>(engine::UILayer::PopUp);
  ASSERT_TRUE(panel);
  Tap(panel->BtnTestWeapon->transform());
  EXPECT_EQ(WeaponProxy::Instance().GetWeapon(9)->TryUseCnt(), 0);
  EXPECT_TRUE(engine::PanelManager::IsOpen<TestWeaponPanel>());
  const int clicks = PlaysOf("btn");
  Tap(panel->BtnCloseTest->transform());
  EXPECT_EQ(PlaysOf("btn"), clicks + 1);
  Step();
  EXPECT_FALSE(engine::PanelManager::Get<TestWeaponPanel>());
}

}  // namespace
