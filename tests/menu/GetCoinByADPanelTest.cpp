/*
 * Tests of the pop-up that offers coins for watching an ad. Open() passes a callback that appends
 * to won, the tests tap buttons by path, and the fixture's ads object records each request and
 * plays its outcome through Pay() or Fail(). Coins count as handed back when they appear in won.
 */
#include "menu/GetCoinByADPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardFixture.h"
#include "engine/ui/Text.h"
#include "menu/PopupWidgets.h"

namespace {

using QM01::GetCoinByADPanel;
using QM01::PopupWidgets;

// Opened by a page short of coins, which keeps what the pop-up hands back.
class GetCoinTest : public RewardFixture {
 protected:
  engine::Ref<GetCoinByADPanel> Open() {
    const auto panel = engine::PanelManager::Open<GetCoinByADPanel>(
        engine::UILayer::PopUp,
        GetCoinByADPanel::OpenData::Create(300, [this](int coins) { won.push_back(coins); }));
    StepSeconds(1.0f);
    return panel;
  }
  // Asks whether the panel still exists, not whether it is visible; about 0.4 s after a closing
  // tap it must be gone.
  static bool Open_() { return static_cast<bool>(engine::PanelManager::Get<GetCoinByADPanel>()); }

  std::vector<int> won;
};

TEST_F(GetCoinTest, CancelHandsBackNothing) {
  for (const char* button : {"ImgBG/BtnCancel", "ImgBG/CloseBtn"}) {
    Tap(*Open(), button);
    StepSeconds(0.4f);
    EXPECT_FALSE(Open_()) << button;
  }
  EXPECT_TRUE(won.empty());
  EXPECT_TRUE(ads.asked.empty());
}

TEST_F(GetCoinTest, APaidAdClosesThePopUpThenHandsBackTheCoinsOnce) {
  const auto panel = Open();
  EXPECT_EQ(PopupWidgets::Find<engine::Text>(*panel, "ImgBG/TxtCoinNum")->text, "+1200");
  Tap(*panel, "ImgBG/BtnWatchAD");
  ASSERT_EQ(ads.asked, std::vector<std::string>{"GetCoinByADPanel"});
  ads.Pay();
  EXPECT_FALSE(PopupWidgets::Interactable(*panel, "ImgBG/BtnWatchAD"));
  // A second tap during the close animation asks for no second ad.
  Tap(*panel, "ImgBG/BtnWatchAD");
  EXPECT_EQ(ads.asked.size(), 1u);
  EXPECT_TRUE(won.empty()) << "the coins come once the pop-up has closed";
  StepSeconds(0.4f);
  EXPECT_FALSE(Open_());
  EXPECT_EQ(won, std::vector<int>{1200});
}

TEST_F(GetCoinTest, AFailedAdLeavesTheOfferForAnotherTry) {
  const auto panel = Open();
  Tap(*panel, "ImgBG/BtnWatchAD");
  ads.Fail();
  // Longer than the 0.4 s in which the other tests see the pop-up close, so a close wrongly
  // started by the failure would show here.
  StepSeconds(0.5f);
  EXPECT_TRUE(panel->isShown());
  EXPECT_TRUE(PopupWidgets::Interactable(*panel, "ImgBG/BtnWatchAD"));
  Tap(*panel, "ImgBG/BtnWatchAD");
  ads.Pay();
  StepSeconds(0.4f);
  EXPECT_EQ(won, std::vector<int>{1200});
}

TEST_F(GetCoinTest, TheTipOfTheMissingFeeShowsForAboutTwoAndAHalfSeconds) {
  const auto panel = Open();
  panel->ShowTip(500);
  const auto tip = PopupWidgets::Node(*panel, "ImgTip");
  EXPECT_NE(PopupWidgets::Find<engine::Text>(*panel, "ImgTip/TxtTip")->text.find("500"),
            std::string::npos);
  // The checks fall at 0.4 s, 2.2 s and 2.7 s after ShowTip(): fully open at the first two, folded
  // to zero height at the third.
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(tip->localScale().y, 1.0f);
  StepSeconds(1.8f);
  EXPECT_FLOAT_EQ(tip->localScale().y, 1.0f);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(tip->localScale().y, 0.0f);
}

}  // namespace
