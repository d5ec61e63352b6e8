/*
 * Drives the ad units that wrap our own panels and banners: RequestAd, one frame for the answer,
 * then Show. A request stays in OnAdLoading until the next frame, so the tests step before they
 * show a unit or read its result. States reach the test through Recorder into heard, in order,
 * while AdState and AdLoadState give a unit's current state. The panels are then closed by their
 * own buttons to see which of their events the unit passes on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/selfads/SelfAdsTest.h"
#include "ads/selfads/units/Banner.h"
#include "ads/selfads/units/Interstitial.h"
#include "ads/selfads/units/InterstitialCenter.h"
#include "ads/selfads/units/Reward.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

using HxSDK::Ad::AdState;
using HxSDK::Ad::IAd;
using HxSDK::Config::AdSize;
using HxSDK::Config::BannerPosition;
using HxSDK::SelfAds::FullCenterSelfAdsPanel;
using HxSDK::SelfAds::FullSelfAdsPanel;
using HxSDK::SelfAds::SdkSelfAds;
namespace Units = HxSDK::Ad::SelfAds;

namespace {

class SelfAdUnits : public SelfAdsTest {
 protected:
  // The unit that reports is ignored, so states of several units would mix in one list.
  HxSDK::Ad::AdStateCallback Recorder() {
    return [this](AdState state, IAd*) { heard.push_back(state); };
  }
  // The states a request reports, the frame after it.
  std::vector<AdState> Requests(IAd& unit, int count) {
    // Results come from the unit itself, not from the callback: loading right after the request,
    // the answer after one frame.
    std::vector<AdState> results;
    for (int i = 0; i < count; ++i) {
      unit.RequestAd(Recorder());
      EXPECT_EQ(unit.AdLoadState(), AdState::OnAdLoading);
      Step();
      results.push_back(unit.AdLoadState());
    }
    return results;
  }
  static void Click(engine::Component& panel, std::string_view path) {
    panel.transform().Find(path)->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
  }

  std::vector<AdState> heard;
};

TEST_F(SelfAdUnits, TheInterstitialTakesTurnsFailingAndLoadingFromAFailure) {
  auto shared = std::make_shared<Units::Interstitial>(100, "SelfAd_Inters", false);
  // Six requests show three full turns, each a failure and then a load, so a first request alone
  // never gives a loaded unit.
  EXPECT_EQ(Requests(*shared, 6),
            (std::vector<AdState>{AdState::OnAdFailedToLoad, AdState::OnAdLoaded,
                                  AdState::OnAdFailedToLoad, AdState::OnAdLoaded,
                                  AdState::OnAdFailedToLoad, AdState::OnAdLoaded}));
  EXPECT_TRUE(shared->IsSelfAd());
}

TEST_F(SelfAdUnits, TheCentredInterstitialAndTheRewardLoadEveryRequest) {
  auto centred = std::make_shared<Units::InterstitialCenter>(100, "SelfAd_Inters", false);
  auto reward = std::make_shared<Units::Reward>(101, "SelfAd_Reward", false);
  for (IAd* unit : {static_cast<IAd*>(centred.get()), static_cast<IAd*>(reward.get())}) {
    for (AdState state : Requests(*unit, 3)) EXPECT_EQ(state, AdState::OnAdLoaded);
  }
}

// Shown twice, the banner is placed once; hidden and shown, the same view comes back.
TEST_F(SelfAdUnits, ABannerIsPlacedOnceThenOnlyShownAndHidden) {
  auto never = std::make_shared<Units::Banner>(102, "SelfAd_Banner", false, AdSize::Banner,
                                               BannerPosition::BottomCenter);
  never->RequestAd(Recorder());
  Step();
  // The loading states are dropped so that the list can be compared exactly with the one state
  // Hide reports.
  heard.clear();
  never->Hide();
  EXPECT_EQ(heard, std::vector<AdState>{AdState::OnAdHided});
  // Hiding a banner that was never shown reports the state but places nothing.
  EXPECT_FALSE(never->View());

  auto banner = std::make_shared<Units::Banner>(103, "SelfAd_Banner", false, AdSize::Banner,
                                                BannerPosition::BottomLeft);
  banner->RequestAd(Recorder());
  Step();
  banner->Show("");
  const engine::Ref<SdkSelfAds> view = banner->View();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->gameObject().GetComponent<engine::RectTransform>()->pivot(),
            engine::Vector2(0.5f, 1.0f))
      << "a corner places it at the top";
  // The opening state is checked one frame after the show.
  Step();
  EXPECT_EQ(banner->AdState(), AdState::OnAdOpening);
  banner->Show("");
  EXPECT_EQ(banner->View(), view);
  banner->Hide();
  EXPECT_FALSE(view->gameObject().activeSelf());
  banner->Show("");
  EXPECT_TRUE(view->gameObject().activeSelf());
  // The search includes hidden objects and covers both units, so a single result means neither a
  // second copy nor a view for the first unit.
  EXPECT_EQ(engine::FindObjectsOfType<SdkSelfAds>(true).size(), 1u);
}

TEST(SelfAdBannerPositions, CornersGoToTheTop) {
  EXPECT_EQ(Units::Banner::PanelPosition(BannerPosition::TopCenter),
            SdkSelfAds::BannerPosition::TOP);
  EXPECT_EQ(Units::Banner::PanelPosition(BannerPosition::BottomCenter),
            SdkSelfAds::BannerPosition::BOTTOM);
  EXPECT_EQ(Units::Banner::PanelPosition(BannerPosition::Centered),
            SdkSelfAds::BannerPosition::CENTER);
  // The bottom corners go to TOP as well: BottomLeft does not end up at the bottom.
  for (BannerPosition corner : {BannerPosition::TopLeft, BannerPosition::TopRight,
                                BannerPosition::BottomLeft, BannerPosition::BottomRight})
    EXPECT_EQ(Units::Banner::PanelPosition(corner), SdkSelfAds::BannerPosition::TOP);
}

// The rewarded panel run to its end: the unit hears the close, then the reward; a click changes
// nothing; closed early, only the close.
TEST_F(SelfAdUnits, TheRewardUnitReportsTheCloseThenTheRewardOnlyWhenEarned) {
  for (const bool toTheEnd : {true, false}) {
    // Each round starts with an empty list and a new unit; otherwise the first round's reward
    // would be counted in the second.
    heard.clear();
    auto reward = std::make_shared<Units::Reward>(101, "SelfAd_Reward", false);
    reward->RequestAd(Recorder());
    Step();
    reward->Show("GamePanel");
    const auto panel = engine::FindObjectOfType<FullSelfAdsPanel>();
    ASSERT_TRUE(panel);
    Step();
    EXPECT_EQ(reward->AdState(), AdState::OnAdDidRecordImpression);
    Click(*panel, "ImgBg/BtnGame1");
    Step();
    EXPECT_EQ(reward->AdState(), AdState::OnAdDidRecordImpression) << "a click is no state";
    if (toTheEnd) {
      // The count may be 15, 20 or 30 s; for 15 this is 900 frames and 6 to spare.
      Step(static_cast<int>(panel->MaxCountDown() * 60.0f) + 6);
      Click(*panel, "BtnClose");
    } else {
      Click(*panel, "BtnClose");
      Click(*panel, "ImgConfirmWindow/ImgBg/BtnClose");
    }
    Step(3);
    // Takes the last two states after a full run and the last one after an early close.
    std::vector<AdState> tail(heard.end() - (toTheEnd ? 2 : 1), heard.end());
    const std::vector<AdState> expected =
        toTheEnd ? std::vector<AdState>{AdState::OnAdClosed, AdState::OnAdReward}
                 : std::vector<AdState>{AdState::OnAdClosed};
    EXPECT_EQ(tail, expected);
    // The tail alone would miss a reward reported earlier, so the whole list is counted too.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), AdState::OnAdReward), toTheEnd ? 1 : 0);
  }
}

TEST_F(SelfAdUnits, TheCentredInterstitialRecordsItsImpressionAndClose) {
  auto unit = std::make_shared<Units::InterstitialCenter>(100, "SelfAd_Inters", false);
  unit->RequestAd(Recorder());
  Step();
  unit->Show("GamePanel");
  const auto panel = engine::FindObjectOfType<FullCenterSelfAdsPanel>();
  ASSERT_TRUE(panel);
  Click(*panel, "BtnClose");
  Step();
  // The whole list is compared, so an extra or repeated state fails as well.
  EXPECT_EQ(heard, (std::vector<AdState>{AdState::OnAdLoading, AdState::OnAdLoaded,
                                         AdState::OnAdDidRecordImpression, AdState::OnAdClosed}));
}

}  // namespace
