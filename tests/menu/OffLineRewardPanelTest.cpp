/*
 * Checks what the pop-up pays for the time between quitting and returning, and that each way of
 * leaving it pays at most once. Open writes a quit time relative to the injected clock and a
 * balance of 500, then opens the panel with a callback that collects the reported amounts. The
 * tests tap a button, give the close half a second, and compare the stored balance with the
 * reported list. The ad is a fake that pays when PayOut is called, so the time between asking for
 * an ad and being paid can be tested too.
 */
#include "menu/OffLineRewardPanel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PopUpFixture.h"
#include "data/Language.h"
#include "data/LanguageKey.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "framework/ui/ZRCommonUIData.h"
#include "menu/OffLineRewardPanelMediator.h"
#include "profile/PlayerModelProxy.h"

using QM01::OffLineRewardPanel;

class OffLineRewardPanelTest : public PopUpFixture {
 protected:
  QM01::PlayerModel& model() { return QM01::PlayerModelProxy::Instance().PlayerModel(); }

  // The player quit `secondsAway` ago by the injected clock.
  void Open(std::int64_t secondsAway) {
    // A negative `secondsAway` puts the quit time in the future, which is how a clock set back is
    // simulated.
    model().SetQuitApplicationTime(kStartUnixSeconds - secondsAway);
    model().SetCurCoin(500);
    // Each call appends to `reported`, so a list of one element proves that the callback ran
    // exactly once.
    panel = engine::PanelManager::Open<OffLineRewardPanel>(
        engine::UILayer::PopUp,
        ZRCommonUIData<int, int>::Create(0, [this](int coins) { reported.push_back(coins); }));
    ASSERT_TRUE(panel);
    StepSeconds(1.0f);
  }

  // Reads the saved value and not the model, so a credit that was never stored fails; -1 marks a
  // missing key.
  int Coins() { return store().GetInt("PlayerModel_CurCoin", -1); }
  void Tap(std::string_view path) { PanelGestures::Tap(*panel, path); }
  // Two taps in consecutive frames, as a player's double tap lands.
  void DoubleTap(std::string_view path) {
    Tap(path);
    Tap(path);
  }

  engine::Ref<OffLineRewardPanel> panel;
  std::vector<int> reported;
};

struct AwayCase {
  std::int64_t secondsAway;
  int coins;
  const char* coinText;
  const char* timeText;
};

class OffLineRewardAmounts : public OffLineRewardPanelTest,
                             public ::testing::WithParamInterface<AwayCase> {};

TEST_P(OffLineRewardAmounts, FollowTheTimeAwayUpToADay) {
  Open(GetParam().secondsAway);
  const auto& page = panel->mediator->PageData;
  EXPECT_EQ(page.RewardCoinCnt, GetParam().coins);
  EXPECT_EQ(page.PlayerCoinCnt, 500);
  EXPECT_EQ(panel->TxtGetCoinNum->text, GetParam().coinText);
  EXPECT_EQ(panel->TxtOfflineTime->text,
            Language::GetLanguage(LanguageKey::OfflineTime) + ":" + GetParam().timeText);
  EXPECT_TRUE(model().OfflineRewardIsObtain) << "offered once a run";
}

// The amounts fit 17 coins per 120 s, rounded up: 119 s is 16.86 and gives 17, 121 s is 17.14 and
// gives 18, and 3600 s is 30 * 17 = 510. The time is capped at 86400 s, 720 * 17 = 12240, so two
// days pay and display the same as one.
INSTANTIATE_TEST_SUITE_P(Cases, OffLineRewardAmounts,
                         ::testing::Values(AwayCase{0, 0, "X0", "00:00:00"},
                                           AwayCase{119, 17, "X17", "00:01:59"},
                                           AwayCase{120, 17, "X17", "00:02:00"},
                                           AwayCase{121, 18, "X18", "00:02:01"},
                                           AwayCase{3600, 510, "X510", "01:00:00"},
                                           AwayCase{86400, 12240, "X12.24K", "24:00:00"},
                                           AwayCase{2 * 86400, 12240, "X12.24K", "24:00:00"}));

// The short form starts above 1000, and trailing zeros are dropped. A tie goes to the even digit:
// 1.005 becomes 1.00 and shows as X1K, while 1.015 becomes 1.02.
TEST(OffLineRewardCoinText, ShowsThousandsWithTwoDecimalsHalvesToEven) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "X0"},          {1000, "X1000"},    {1001, "X1K"},       {1005, "X1K"},
      {1015, "X1.02K"},   {1700, "X1.7K"},    {1994, "X1.99K"},    {1996, "X2K"},
      {12240, "X12.24K"}, {24480, "X24.48K"}, {100050, "X100.05K"}};
  for (const auto& [count, text] : cases)
    EXPECT_EQ(OffLineRewardPanel::CoinCountText(count), text) << count;
}

TEST_F(OffLineRewardPanelTest, AClockSetBackOffersNothing) {
  Open(-3600);
  EXPECT_EQ(panel->mediator->PageData.RewardCoinCnt, 0);
}

TEST_F(OffLineRewardPanelTest, TakingCreditsTheCoinsOnceEvenWithADoubleTap) {
  Open(3600);
  DoubleTap("WindowBg/BtnGet");
  StepSeconds(0.5f);
  EXPECT_EQ(Coins(), 500 + 510);
  EXPECT_EQ(reported, std::vector<int>{510});
  EXPECT_FALSE(engine::PanelManager::Get<OffLineRewardPanel>()) << "the pop-up closes";
  EXPECT_FALSE(HxFramework::MVC::HxApplicationBasse::Instance()->RetrieveMediator(
      std::string(QM01::OffLineRewardPanelMediator::NAME)));
}

TEST_F(OffLineRewardPanelTest, AWatchedAdDoublesTheCoinsOnce) {
  Open(86400);
  Tap("WindowBg/BtnDouble");
  // The tap merely requests the ad; the credit waits for the payout.
  ASSERT_EQ(ads.calls.back(), "ShowReward:OfflineRewardPanel");
  EXPECT_EQ(Coins(), 500) << "nothing before the ad pays out";
  ads.PayOut();
  EXPECT_TRUE(log().Contains("Get Self Ad Reward"));
  // A late second tap and a second payout during the close change nothing.
  Tap("WindowBg/BtnGet");
  ads.PayOut();
  StepSeconds(0.5f);
  // A full day is worth 12240, so the doubled credit is 24480, and the plain reward is not added
  // on top of it.
  EXPECT_EQ(Coins(), 500 + 24480);
  EXPECT_EQ(reported, std::vector<int>{24480});
}

TEST_F(OffLineRewardPanelTest, AnAdThatDoesNotPayLeavesThePopUpOpen) {
  Open(600);
  Tap("WindowBg/BtnDouble");
  StepSeconds(1.0f);
  EXPECT_TRUE(panel->isShown());
  // The ad never paid, so the single reward can still be taken: 600 s is five times 120 s, 5 * 17
  // = 85.
  Tap("WindowBg/BtnGet");
  StepSeconds(0.5f);
  EXPECT_EQ(Coins(), 500 + 85);
}

TEST_F(OffLineRewardPanelTest, DecliningCreditsNothingAndReportsZero) {
  for (const char* path : {"WindowBg/CloseBtn", "WindowBg/BtnCancel"}) {
    // Open resets the balance but not this list, so it is cleared here to keep the two passes
    // independent.
    reported.clear();
    Open(3600);
    DoubleTap(path);
    StepSeconds(0.5f);
    EXPECT_EQ(Coins(), 500) << path;
    // Declining still runs the callback, with 0, and a double tap must not run it twice.
    EXPECT_EQ(reported, std::vector<int>{0}) << path;
    EXPECT_FALSE(engine::PanelManager::Get<OffLineRewardPanel>()) << path;
  }
}
