/*
 * Runs the SDK against an ad network with a fill rate of 0 and checks what a failed interstitial
 * or reward leads to. The fixture installs the network settings, starts the SDK and lets it
 * settle; the tests then call SDKMgr with a placement and a self-ad flag and move time on with
 * Advance. The outcome is read from callback counters, the panel on screen, the time scale and the
 * ad managers' own lists.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/AdMgr.h"
#include "ads/selfads/SelfAdsTest.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "sdk/SDKImp.h"
#include "sdk/SDKMgr.h"
#include "sdk/config/SDKConfig.h"
#include "sdk/loading/SdkLoading.h"

using HxSDK::SDKMgr;
using HxSDK::SelfAds::FullSelfAdsPanel;

namespace {

constexpr const char* kTips = "Ad Load Failed, Please Try Again Later! Network May Unavailable";

// The whole game's ad layer over a network where no ad ever fills.
class NoFill : public SelfAdsTest {
 protected:
  // The network settings go in before InitSDK, so the first requests already meet the empty
  // network.
  void SetUp() override {
    SelfAdsTest::SetUp();
    services::AdNetworkSettings settings;
    settings.initSeconds = 0.5f;
    settings.fallback.fillRate = 0.0f;
    settings.fallback.latencySeconds = 0.5f;
    services::AdNetworkSettings::Install(settings);
    saved->SetInt("ChooseLanguage", 1);
    saved->SetInt("ChooseCY", 1);
    SDKMgr::Instance()->InitSDK(std::make_shared<SDKImp>(), HxSDK::Config::SDKConfig::Instance(),
                                [this] { ++opened; });
    // Eight seconds cover the network's 0.5 s start and leave room for failed requests of 0.5 s
    // each.
    Advance(8.0f);
  }
  // The false leaves inactive objects out, so a closed panel, which is hidden rather than
  // destroyed, gives an empty Ref.
  static engine::Ref<FullSelfAdsPanel> Panel() {
    return engine::FindObjectOfType<FullSelfAdsPanel>(false);
  }
  // The panel must not be empty. Waiting 0.2 s past the count, 15.2 s for a count of 15, makes the
  // click a paid close; a rewarded panel closed sooner would ask for confirmation first.
  void CloseAfterCount(const engine::Ref<FullSelfAdsPanel>& panel) {
    Advance(panel->MaxCountDown() + 0.2f);
    panel->transform()
        .Find("BtnClose")
        ->gameObject()
        .GetComponent<engine::Button>()
        ->onClick.Invoke();
    Advance(0.1f);
  }

  int opened = 0;
};

// The selfAd flag is both an argument of the call and the expected result.
struct InterstitialCall {
  const char* name;
  const char* placement;
  bool selfAd;
};

class NoFillInterstitial : public NoFill, public ::testing::WithParamInterface<InterstitialCall> {};

// A match-side interstitial shows our games instead; a menu one shows nothing. Either way the
// caller's next step runs once.
TEST_P(NoFillInterstitial, ShowsOurGamesOnlyWhereTheCallerAsks) {
  int next = 0;
  SDKMgr::Instance()->ShowInterstitial(
      GetParam().placement, [&] { ++next; }, GetParam().selfAd, 1.0f);
  Advance(0.5f);
  // The step has run while our panel is still open: it does not wait for the close.
  EXPECT_EQ(next, 1);
  const auto panel = Panel();
  EXPECT_EQ(static_cast<bool>(panel), GetParam().selfAd);
  if (panel) {
    // A count of 5 tells this form from the rewarded one, which counts 15, 20 or 30.
    EXPECT_EQ(panel->MaxCountDown(), 5.0f) << "the interstitial form";
  }
  Advance(8.0f);
  EXPECT_EQ(next, 1);
  EXPECT_TRUE(HxSDK::SdkLoading::IsHide());
}

INSTANTIATE_TEST_SUITE_P(Cases, NoFillInterstitial,
                         ::testing::Values(InterstitialCall{"Revive", "GamePanel", true},
                                           InterstitialCall{"GameOver", "PVPSettlementPanel", true},
                                           InterstitialCall{"HomeStart", "HomePanel", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RewardCall {
  const char* name;
  const char* placement;
  bool selfAd;
};

class NoFillReward : public NoFill, public ::testing::WithParamInterface<RewardCall> {};

// The settlement multipliers wait out the loading overlay, then show our rewarded panel, which
// pays once it ran out; any other rewarded button shows nothing and pays nothing.
TEST_P(NoFillReward, TheMultipliersPayThroughOurRewardedPanel) {
  int paid = 0;
  SDKMgr::Instance()->ShowReward([&] { ++paid; }, GetParam().placement, GetParam().selfAd, kTips);
  // The two waits of 4 s lie on either side of the overlay's timeout: no panel after 4 s, and
  // ours, if asked for, by 8 s.
  Advance(4.0f);
  EXPECT_FALSE(Panel()) << "not before the overlay times out";
  Advance(4.0f);
  const auto panel = Panel();
  ASSERT_EQ(static_cast<bool>(panel), GetParam().selfAd);
  if (!panel) {
    EXPECT_EQ(paid, 0);
    return;
  }
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  CloseAfterCount(panel);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // The panel reports its reward state after paying, so a second payment through that report would
  // show up in these 3 s.
  Advance(3.0f);
  EXPECT_EQ(paid, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoFillReward,
                         ::testing::Values(RewardCall{"PveMultiplier", "SettlementRewardPanel",
                                                      true},
                                           RewardCall{"CampMultiplier", "PVPSettlementPanel", true},
                                           RewardCall{"WeaponTry", "WeaponPanel", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Our units stand outside the chains: a loaded one is never taken by a plain show.
TEST_F(NoFill, OurUnitsAreNotInTheChains) {
  const auto root = HxSDK::Ad::AdMgr::Instance();
  for (const auto* manager :
       {static_cast<const HxSDK::Ad::AdManagerBase*>(root->InterstitialManager()),
        static_cast<const HxSDK::Ad::AdManagerBase*>(root->RewardManager())}) {
    ASSERT_EQ(manager->SelfAdList().size(), 1u);
    EXPECT_TRUE(manager->SelfAdList()[0]->IsSelfAd());
    for (const auto& unit : manager->AdList()) EXPECT_FALSE(unit->IsSelfAd());
  }
  SDKMgr::Instance()->ShowReward([] {}, "SettlementRewardPanel", true, kTips);
  Advance(8.0f);
  CloseAfterCount(Panel());
  Advance(3.0f);
  EXPECT_FALSE(root->RewardManager()->IsLoaded()) << "our loaded unit does not count";
  // With the flag off, even a ready unit of ours must not open a panel.
  SDKMgr::Instance()->ShowReward([] {}, "WeaponPanel", false, kTips);
  Advance(8.0f);
  EXPECT_FALSE(Panel());
}

}  // namespace
