/*
 * Checks which analytics events an ad flow raises, and in what order. Each case loads or shows an
 * ad on real managers, then the test reads the logs of the two recording SDKs: design events must
 * appear in the listed order with others allowed between, ad events must match exactly, and
 * revenue events are only counted. The managers talk to the simulated network, so a flow has to
 * run time forward before its callbacks arrive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdTest.h"
#include "ads/BannerManager.h"
#include "ads/InterstitialManager.h"
#include "ads/RewardManager.h"
#include "services/AttributionSdk.h"
#include "services/StatsSdk.h"

namespace {

using HxSDK::Ad::AdState;
using HxSDK::Ad::InterstitialManager;
using HxSDK::Ad::RewardManager;

// Each flow runs on freshly made managers that the network can fill.
struct Managers {
  // Runs once all three managers are built, as the members are initialised before the body.
  Managers() {
    interstitial.SetIsInited(true);
    reward.SetIsInited(true);
    banner.SetIsInited(true);
  }
  InterstitialManager interstitial{false, true, false};
  RewardManager reward{false, true, false};
  HxSDK::Ad::BannerManager banner{false, HxSDK::Config::AdSize::Banner,
                                  HxSDK::Config::BannerPosition::BottomCenter, true, false};
};

struct EventCase {
  const char* name;
  std::function<void(AdTest&, Managers&)> flow;
  std::vector<std::string> designs;  // in this order, "name" or "name:step"
  std::vector<std::string> adEvents;
  int revenues;
};

class AdEvents : public AdTest, public ::testing::WithParamInterface<EventCase> {
 protected:
  // The second analytics SDK takes every event at once, with the ad step where there is one.
  static std::vector<std::string> Designs() {
    std::vector<std::string> names;
    for (const services::ServiceRecord& record : services::StatsSdk::Instance().log().records()) {
      if (record.kind != "design") continue;
      // NewDesignEvent always stores this key, so the const lookup finds it.
      const auto& fields = record.data["fields"];
      // An event with a type field gives name:step, such as Itt:ad_loaded; one without gives its
      // bare name.
      names.push_back(fields.contains("type")
                          ? record.name + ":" + fields["type"].get<std::string>()
                          : record.name);
    }
    return names;
  }
};

TEST_P(AdEvents, EachCallRaisesItsEventsInOrder) {
  Managers managers;
  GetParam().flow(*this, managers);
  const std::vector<std::string> designs = Designs();
  auto at = designs.begin();
  for (const std::string& name : GetParam().designs) {
    // The search goes on from the last match, so other events may lie between. It starts at that
    // match, not after it, so two equal names side by side in the list would be met by one event.
    at = std::find(at, designs.end(), name);
    ASSERT_NE(at, designs.end()) << "missing or out of order: " << name;
  }
  EXPECT_EQ(services::StatsSdk::Instance().log().Names("ad"), GetParam().adEvents);
  EXPECT_EQ(services::AttributionSdk::Instance().log().Names("revenue").size(),
            static_cast<std::size_t>(GetParam().revenues));
}

void Load(AdTest& test, HxSDK::Ad::AdManagerBase& manager) {
  manager.RequestAd();
  // The show flows count on the ad having filled within these 1.5 s.
  test.Advance(1.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, AdEvents,
    ::testing::Values(
        EventCase{"ALoad",
                  [](AdTest& test, Managers& m) { Load(test, m.interstitial); },
                  {"AD_Itt_TriggerLoad", "Itt:ad_trigger_load", "AD_Itt_Loaded", "Itt:ad_loaded"},
                  {},
                  0},
        EventCase{
            "AnInterstitialShown",
            [](AdTest& test, Managers& m) {
              Load(test, m.interstitial);
              m.interstitial.ShowInterstitial(
                  "HomePanel", [] {}, [](AdState) {}, false, 0);
              // Lets the opened and revenue callbacks come in before the logs are read.
              test.Advance(1.0f);
            },
            {"AD_Itt_TriggerShow", "Itt:ad_trigger_show", "AD_Itt_Should_Show",
             "Itt:ad_should_show", "AD_Itt_OnAdOpened", "int_show", "Itt:ad_opened", "ad_revenue"},
            {"show"},
            1},
        EventCase{"ARewardedAdShown",
                  [](AdTest& test, Managers& m) {
                    Load(test, m.reward);
                    m.reward.ShowReward([] {}, "LotteryPanel", [](AdState) {}, false, "");
                    test.Advance(1.0f);
                  },
                  {"AD_Reward_TriggerShow", "Reward:ad_trigger_show", "AD_Reward_Should_Show",
                   "Reward:ad_should_show", "AD_Reward_OnAdOpened", "reward_show",
                   "Reward:ad_opened", "ad_revenue"},
                  {"show"},
                  1},
        EventCase{"ARewardedAdThatFailsToShow",
                  [](AdTest& test, Managers& m) {
                    Load(test, m.reward);
                    // Set after the load, so the ad is there and only its display fails; such a
                    // show must give neither an ad event nor revenue.
                    services::AdMediationSdk::Instance().SetBehaviour("e2d74b19a6c3085f",
                                                                      {.displays = false});
                    m.reward.ShowReward([] {}, "LotteryPanel", [](AdState) {}, false, "");
                    test.Advance(1.0f);
                  },
                  {"AD_Reward_TriggerShow", "AD_Reward_OnAdFailedToShow", "Reward:ad_failed_show"},
                  {},
                  0},
        EventCase{"ABannerThatRefreshesWhileShown",
                  [](AdTest& test, Managers& m) {
                    // Shown before it has an ad: the load follows TriggerShow, and Should_Show
                    // comes once it is filled.
                    m.banner.ShowBanner("HomePanel");
                    test.Advance(1.5f);
                    // The refresh brings the second AD_Banner_Loaded. As Should_Show stands
                    // between the two in the list, one load cannot satisfy both.
                    services::AdMediationSdk::Instance().RefreshBanner(services::AdFormat::Banner,
                                                                       "3f9a1c2e7b4d8056");
                    test.Advance(0.5f);
                  },
                  {"AD_Banner_TriggerShow", "AD_Banner_Loaded", "AD_Banner_Should_Show",
                   "AD_Banner_Loaded", "ad_revenue"},
                  {},
                  1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
