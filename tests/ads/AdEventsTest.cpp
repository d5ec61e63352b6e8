#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdTest.h"
#include "ads/AppOpen.h"
#include "ads/Banner.h"
#include "ads/BannerManager.h"
#include "ads/InterstitialManager.h"
#include "ads/Reward.h"
#include "ads/RewardManager.h"
#include "services/AttributionSdk.h"
#include "services/StatsSdk.h"

namespace {

using HxSDK::Ad::AdState;
using HxSDK::Ad::InterstitialManager;
using HxSDK::Ad::RewardManager;

// Each flow runs on freshly made managers that the network can fill.
struct Managers {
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
  // Paid impressions, each one "ad_revenue" design among the others: a full-screen ad reports
  // it on the network's thread, so it has no fixed place among the steps posted around it.
  int revenues;
};

class AdEvents : public AdTest, public ::testing::WithParamInterface<EventCase> {
 protected:
  // The second analytics SDK takes every event at once, with the ad step where there is one.
  static std::vector<std::string> Designs() {
    std::vector<std::string> names;
    for (const services::ServiceRecord& record : services::StatsSdk::Instance().log().records()) {
      if (record.kind != "design") continue;
      const auto& fields = record.data["fields"];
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
    at = std::find(at, designs.end(), name);
    ASSERT_NE(at, designs.end()) << "missing or out of order: " << name;
  }
  EXPECT_EQ(services::StatsSdk::Instance().log().Names("ad"), GetParam().adEvents);
  EXPECT_EQ(services::AttributionSdk::Instance().log().Names("revenue").size(),
            static_cast<std::size_t>(GetParam().revenues));
  EXPECT_EQ(std::count(designs.begin(), designs.end(), "ad_revenue"), GetParam().revenues);
}

void Load(AdTest& test, HxSDK::Ad::AdManagerBase& manager) {
  manager.RequestAd();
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
        EventCase{"AnInterstitialShown",
                  [](AdTest& test, Managers& m) {
                    Load(test, m.interstitial);
                    m.interstitial.ShowInterstitial(
                        "HomePanel", [] {}, [](AdState) {}, false, 0);
                    test.Advance(1.0f);
                  },
                  {"AD_Itt_TriggerShow", "Itt:ad_trigger_show", "AD_Itt_Should_Show",
                   "Itt:ad_should_show", "AD_Itt_OnAdOpened", "int_show", "Itt:ad_opened"},
                  {"show"},
                  1},
        EventCase{
            "ARewardedAdShown",
            [](AdTest& test, Managers& m) {
              Load(test, m.reward);
              m.reward.ShowReward([] {}, "LotteryPanel", [](AdState) {}, false, "");
              test.Advance(1.0f);
            },
            {"AD_Reward_TriggerShow", "Reward:ad_trigger_show", "AD_Reward_Should_Show",
             "Reward:ad_should_show", "AD_Reward_OnAdOpened", "reward_show", "Reward:ad_opened"},
            {"show"},
            1},
        EventCase{"ARewardedAdThatFailsToShow",
                  [](AdTest& test, Managers& m) {
                    Load(test, m.reward);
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
                    m.banner.ShowBanner("HomePanel");
                    test.Advance(1.5f);
                    services::AdMediationSdk::Instance().RefreshBanner(services::AdFormat::Banner,
                                                                       "3f9a1c2e7b4d8056");
                    test.Advance(0.5f);
                  },
                  {"AD_Banner_TriggerShow", "AD_Banner_Loaded", "AD_Banner_Should_Show",
                   "AD_Banner_Loaded"},
                  {},
                  1}),
    [](const auto& info) { return std::string(info.param.name); });

struct PaidCase {
  const char* name;
  services::AdFormat format;
  std::function<std::shared_ptr<HxSDK::Ad::IAd>(const std::string&)> make;
  bool reportedAtOnce;
  bool reportsPaidState;
};

class PaidImpressions : public AdTest, public ::testing::WithParamInterface<PaidCase> {};

// A full-screen ad's paid impression is reported where the network delivers it, so a game sent
// to the background by that ad has it counted; the unit's own step waits for the main thread.
TEST_P(PaidImpressions, FullScreenRevenueIsReportedBeforeTheNextFrameAndTheStateAfter) {
  const std::string id = "9d1e4b7a2c5f0836";
  const std::shared_ptr<HxSDK::Ad::IAd> unit = GetParam().make(id);
  std::vector<AdState> heard;
  unit->RequestAd([&heard](AdState state, HxSDK::Ad::IAd*) { heard.push_back(state); });
  const auto revenues = [] {
    return services::AttributionSdk::Instance().log().Names("revenue").size();
  };
  DeliverNow(&Network::Events::revenuePaid, GetParam().format, id,
             services::AdInfo{id, "network", "", "FORMAT", 0.25});
  EXPECT_EQ(revenues(), GetParam().reportedAtOnce ? 1u : 0u);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), AdState::OnPaidEvent), 0);
  Advance(1.0f / 60.0f);
  EXPECT_EQ(revenues(), 1u);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), AdState::OnPaidEvent),
            GetParam().reportsPaidState ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Units, PaidImpressions,
    ::testing::Values(PaidCase{"Interstitial", services::AdFormat::Interstitial,
                               [](const std::string& id) {
                                 return std::make_shared<HxSDK::Ad::Interstitial>(0, id, false);
                               },
                               true, true},
                      PaidCase{"Rewarded", services::AdFormat::Rewarded,
                               [](const std::string& id) {
                                 return std::make_shared<HxSDK::Ad::Reward>(0, id, false);
                               },
                               true, true},
                      PaidCase{"AppOpen", services::AdFormat::AppOpen,
                               [](const std::string& id) {
                                 return std::make_shared<HxSDK::Ad::AppOpen>(0, id, false);
                               },
                               true, true},
                      // Banners report from the main thread, after their log line.
                      PaidCase{"Banner", services::AdFormat::Banner,
                               [](const std::string& id) {
                                 return std::make_shared<HxSDK::Ad::Banner>(
                                     0, id, false, HxSDK::Config::AdSize::Banner,
                                     HxSDK::Config::BannerPosition::BottomCenter);
                               },
                               false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
