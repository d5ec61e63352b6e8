/*
 * Drives the revive offer from its opening to its single answer, through closing, a paid ad, a
 * failed ad and a payout that comes too late. Offer stops the game and sends the request, and the
 * callback stores the answer and lets time run again. Ads stay open until a test calls Pay or
 * Fail, which lets it put taps and payouts in any order.
 */
#include "menu/ContinueGameByWatchAdPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RewardFixture.h"
#include "data/Language.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/PopupWidgets.h"

namespace {

using QM01::ContinueGameByWatchAdPanel;

constexpr int kOpenResurrectionGamePanel = 11;

// The revive offer as the modes make it: the game stopped, then the request with a callback.
class ContinueOffer : public RewardFixture {
 protected:
  void SetUp() override { RewardFixture::SetUp(); }

  // The time scale goes to 0 first, so everything the panel does afterwards has to run on unscaled
  // time. The callback sets it back to 1, so a running clock also shows that the offer was
  // answered.
  void Offer() {
    engine::Time::SetTimeScale(0.0f);
    auto data = ContinueGameByWatchAdPanel::OpenData::Create(engine::Payload(), [this](bool on) {
      answers.push_back(on);
      engine::Time::SetTimeScale(1.0f);
    });
    HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(
        kOpenResurrectionGamePanel,
        engine::Payload(std::shared_ptr<engine::PanelData>(std::move(data))));
    Step();
  }

  static engine::Ref<ContinueGameByWatchAdPanel> Panel() {
    return engine::PanelManager::Get<ContinueGameByWatchAdPanel>();
  }
  static std::string Dial() {
    return QM01::PopupWidgets::Find<engine::Text>(*Panel(), "ImgBG/ImgCountDown/TxtCountDownNum")
        ->text;
  }
  static bool WatchEnabled() {
    return QM01::PopupWidgets::Interactable(*Panel(), "ImgBG/BtnWatchAD");
  }

  std::vector<bool> answers;
};

TEST_F(ContinueOffer, TheDialCountsDownOnRealTimeAndWaitsAtZero) {
  Offer();
  ASSERT_TRUE(Panel() && Panel()->isShown());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  struct Reading {
    float at;
    const char* shows;
  };
  // The entrance takes 0.4 s, then each number stands one second.
  float now = 1.0f / 60.0f;
  // The clock starts at one frame because Offer has already stepped once. Without the 0.4 s
  // entrance, 5.6 s is 5.2 s of counting, so five numbers are gone and 9 - 5 = 4 shows; 9.6 s
  // leaves 0, which then stays.
  for (const Reading r :
       {Reading{0.2f, "9"}, Reading{1.2f, "9"}, Reading{1.6f, "8"}, Reading{5.6f, "4"},
        Reading{9.2f, "1"}, Reading{9.6f, "0"}, Reading{30.0f, "0"}}) {
    StepSeconds(r.at - now);
    now = r.at;
    EXPECT_EQ(Dial(), r.shows) << "at " << r.at << " s";
  }
  EXPECT_TRUE(Panel()->isShown()) << "the countdown decides nothing";
  EXPECT_TRUE(answers.empty());
}

TEST_F(ContinueOffer, ClosingAnswersFalseOnceAfterTheCloseAnimation) {
  Offer();
  StepSeconds(2.0f);
  Tap(*Panel(), "ImgBG/CloseBtn");
  // The second tap falls into the close animation and must not bring a second answer.
  Tap(*Panel(), "ImgBG/CloseBtn");
  EXPECT_TRUE(answers.empty()) << "the window shrinks first";
  StepSeconds(0.3f);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(Panel()->isShown());
  EXPECT_TRUE(ads.asked.empty());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ContinueOffer, APaidAdContinuesAndASecondTapDuringTheCloseAsksNoSecondAd) {
  Offer();
  StepSeconds(0.5f);
  Tap(*Panel(), "ImgBG/BtnWatchAD");
  ASSERT_EQ(ads.asked, std::vector<std::string>{"ContinueGameByWatchAdPanel"});
  EXPECT_EQ(ads.failTexts.at(0), Language::GetLanguage(LanguageKey::ADFail));
  ads.Pay();
  EXPECT_TRUE(log().Contains("Get Self Ad Reward"));
  EXPECT_FALSE(WatchEnabled()) << "disabled from the payout";
  // Both taps come while the paid panel is still closing: the first must ask for no further ad,
  // and the second must not turn the answer into false.
  Tap(*Panel(), "ImgBG/BtnWatchAD");
  Tap(*Panel(), "ImgBG/CloseBtn");
  EXPECT_EQ(ads.asked.size(), 1u);
  StepSeconds(0.3f);
  EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(ContinueOffer, AFailedAdLeavesTheOfferOpenForAnotherTry) {
  Offer();
  StepSeconds(0.5f);
  Tap(*Panel(), "ImgBG/BtnWatchAD");
  ads.Fail();
  // Far longer than the close animation, so a panel that had begun to close would be gone by now.
  StepSeconds(1.0f);
  EXPECT_TRUE(Panel()->isShown());
  EXPECT_TRUE(WatchEnabled());
  EXPECT_TRUE(answers.empty());
  Tap(*Panel(), "ImgBG/BtnWatchAD");
  ASSERT_EQ(ads.asked.size(), 2u);
  ads.Pay();
  StepSeconds(0.3f);
  EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(ContinueOffer, ALatePayoutAfterGivingUpChangesNothing) {
  Offer();
  StepSeconds(0.5f);
  Tap(*Panel(), "ImgBG/BtnWatchAD");
  // The offer is given up while the ad is still pending, so Pay below reaches a panel that has
  // already answered.
  Tap(*Panel(), "ImgBG/CloseBtn");
  StepSeconds(0.3f);
  ads.Pay();
  StepSeconds(0.5f);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(log().Contains("Get Self Ad Reward"));
}

TEST_F(ContinueOffer, TheNextOfferStartsAgainFromNineWithTheResultReset) {
  Offer();
  StepSeconds(0.5f);
  Tap(*Panel(), "ImgBG/BtnWatchAD");
  ads.Pay();
  StepSeconds(0.3f);
  // The first panel has finished closing by now. The answers pile up in the fixture, so the last
  // check sees both offers in order.
  Offer();
  EXPECT_EQ(Dial(), "9");
  EXPECT_TRUE(WatchEnabled());
  EXPECT_FALSE(Panel()->isContinueGame);
  StepSeconds(3.0f);
  Tap(*Panel(), "ImgBG/CloseBtn");
  StepSeconds(0.3f);
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

}  // namespace
