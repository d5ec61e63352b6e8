/*
 * Turns button presses in a scene into calls on the SDK, the ad network and the self-promotion
 * manager. Start binds the buttons, initialises the SDK, then logs the screen size and fills in a
 * first banner width. A button finds its handler through the name of its game object, looked up in
 * one shared map. The handlers keep no state between presses: they fetch the managers anew and
 * read what they need from the scene's input fields, and what they learn goes to the log.
 */
#include "ads/testscene/TestSDK.h"

#include <memory>

#include "ads/AdMgr.h"
#include "ads/NumberText.h"
#include "ads/selfads/SelfAdsMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "sdk/SDKImp.h"
#include "sdk/SDKMgr.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/config/SDKConfig.h"
#include "sdk/counters/LTV.h"
#include "sdk/loading/SdkLoading.h"
#include "services/AdMediationSdk.h"

ENGINE_COMPONENT(HxSDK::TestSDK)

namespace HxSDK {
namespace {

using SelfAds::SdkSelfAds;
using SelfAds::SelfAdsMgr;

// Equal to SelfAdUnit::kRefreshTime, which is protected there and so out of reach here.
constexpr float kRefresh = 10.0f;
constexpr const char* kRewardTips =
    "Ad Load Failed, Please Try Again Later! Network May Unavailable";

std::string Bool(bool value) { return value ? "True" : "False"; }

engine::Ref<SDKMgr> Sdk() { return SDKMgr::Instance(); }

engine::Ref<SelfAdsMgr> Self() { return SelfAdsMgr::Instance(); }

// A whole number from a field; 0 for anything else, as the banner calls need a number.
int Whole(const std::string& text) {
  // stoi reads leading digits and ignores what follows, so "12px" gives 12. Empty text and "abc"
  // throw invalid_argument, and a number beyond int's range throws out_of_range; both end up as 0.
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

// Built on the first call and shared from then on. The signature takes no arguments, so a handler
// with a parameter, such as GDPRAccpet, cannot be listed. A new button needs an entry here whose
// key matches its object's name exactly.
const std::map<std::string, void (TestSDK::*)()>& TestSDK::Handlers() {
  static const std::map<std::string, void (TestSDK::*)()> handlers = {
      {"Rate", &TestSDK::Rate},
      {"ShowFullads", &TestSDK::ShowFullads},
      {"ShowReward", &TestSDK::ShowReward},
      {"ShowAppOpen", &TestSDK::ShowAppOpen},
      {"ShowBanner", &TestSDK::ShowBanner},
      {"ShowBanner2", &TestSDK::ShowBanner2},
      {"HideBanner", &TestSDK::HideBanner},
      {"GDPR", &TestSDK::GDPR},
      {"TermService", &TestSDK::TermService},
      {"ShowPrivacy", &TestSDK::ShowPrivacy},
      {"EnableEvent", &TestSDK::EnableEvent},
      {"DisableEvent", &TestSDK::DisableEvent},
      {"EnableMediationTestSuite", &TestSDK::EnableMediationTestSuite},
      {"ShowMediationDebugger", &TestSDK::ShowMediationDebugger},
      {"UpdateBannerPosition", &TestSDK::UpdateBannerPosition},
      {"UpdateBannerWidth", &TestSDK::UpdateBannerWidth},
      {"LoadPlayScene", &TestSDK::LoadPlayScene},
      {"LoadMenuScene", &TestSDK::LoadMenuScene},
      {"ShowSelfFullAds", &TestSDK::ShowSelfFullAds},
      {"ShowFullCenterSelfAds", &TestSDK::ShowFullCenterSelfAds},
      {"ShowSelfRewardAds", &TestSDK::ShowSelfRewardAds},
      {"ShowBannerSelfAds", &TestSDK::ShowBannerSelfAds},
      {"ShowBigBannerSelfAds", &TestSDK::ShowBigBannerSelfAds},
      {"ShowBannerSelfAdsCanvas", &TestSDK::ShowBannerSelfAdsCanvas},
      {"ShowIconSelfAds", &TestSDK::ShowIconSelfAds},
      {"ShowMoreSelfAds", &TestSDK::ShowMoreSelfAds},
      {"ShowSelfAdMarket", &TestSDK::ShowSelfAdMarket},
  };
  return handlers;
}

void TestSDK::Awake() { LTV::CountLTV(); }

void TestSDK::Start() {
  BindButtons();
  // The callback captures nothing and fetches SDKMgr again when it runs, so it does not rely on
  // this board still existing.
  Sdk()->InitSDK(std::make_shared<SDKImp>(), Config::SDKConfig::Instance(), [] {
    engine::Log::Error("onAppOpenedAction");
    SDKMgr::Instance()->ShowBanner("");
  });
  // Without an interstitial manager there is no closing time to log, and the line is left out.
  if (const auto* manager = Ad::AdMgr::Instance()->InterstitialManager())
    engine::Log::Info(Ad::NumberText(manager->LastCloseAdTime()));
  engine::Log::Error("width:" + std::to_string(engine::Screen::width()) +
                     " height:" + std::to_string(engine::Screen::height()));
  // A first value for UpdateBannerWidth to read. The division is whole: a screen 1920 wide fills
  // in 960, one 1081 wide fills in 540.
  if (width) width->SetText(std::to_string(engine::Screen::width() / 2));
}

// Walks the buttons below this object and gives those with a known name one listener. Start is the
// only caller, and it calls once, so a press does not run its handler twice.
void TestSDK::BindButtons() {
  for (const engine::Ref<engine::Button>& button : GetComponentsInChildren<engine::Button>(true)) {
    const auto handler = Handlers().find(button->gameObject().name);
    // A button whose name is not in the map is passed over without a message, so renaming one in
    // the scene quietly unbinds it.
    if (handler == Handlers().end()) continue;
    // The listener may be called long after this method has returned, so it carries its own
    // reference and copy of the method pointer. A press that finds the reference empty does
    // nothing.
    button->onClick.AddListener([self = engine::Ref<TestSDK>(this), method = handler->second] {
      if (self) ((*self).*method)();
    });
  }
}

std::string TestSDK::FieldText(const engine::Ref<engine::InputField>& field) {
  // A field left unset in the scene reads as empty text, which Whole then turns into 0.
  return field ? field->text() : std::string();
}

void TestSDK::Rate() { SDKMgr::Rate(); }

void TestSDK::ShowFullads() {
  const auto* manager = Ad::AdMgr::Instance()->InterstitialManager();
  // The null test comes first, so a missing manager is logged as False rather than called. The
  // request below goes out whatever the log says.
  engine::Log::Info("Interstitial IsLoaded: " + Bool(manager && manager->IsLoaded()));
  Sdk()->ShowInterstitial(
      "fu", [] { engine::Log::Error("CCCCCCC"); }, true, 1.0f);
}

void TestSDK::ShowReward() {
  // The loaded state is for the log only; the reward is asked for either way.
  engine::Log::Info("Reward IsLoaded: " + Bool(Sdk()->IsRewardLoaded()));
  Sdk()->ShowReward([] { engine::Log::Info("Reward Get Item"); }, "over", true, kRewardTips);
}

void TestSDK::ShowAppOpen() { Sdk()->ShowAppOpen("over"); }

void TestSDK::ShowBanner() {
  // The loading view goes up first; the banner request itself is the one ShowBanner2 makes, so a
  // change there affects both buttons.
  SdkLoading::Show(std::string("11"), 1.0f, nullptr);
  ShowBanner2();
}

void TestSDK::ShowBanner2() {
  engine::Log::Info("Banner IsLoaded: " + Bool(Sdk()->IsBannerLoaded()));
  Sdk()->ShowBanner("top");
}

void TestSDK::HideBanner() { Sdk()->HideBanner(); }

void TestSDK::GDPR() { Sdk()->ShowGDPRConsentDialogAndWait(); }

void TestSDK::TermService() { Ad::AdMgr::Instance()->ShowTermsService(); }

void TestSDK::ShowPrivacy() { SDKMgr::ShowPrivacy(); }

void TestSDK::GDPRAccpet(bool result) { engine::Log::Info("GDPRAccpet Result: " + Bool(result)); }

void TestSDK::EnableEvent() { Analytics::Analytics::SetIsEnableAnalytics(true); }

void TestSDK::DisableEvent() { Analytics::Analytics::SetIsEnableAnalytics(false); }

void TestSDK::EnableMediationTestSuite() {}

void TestSDK::ShowMediationDebugger() {
  services::AdMediationSdk::Instance().ShowMediationDebugger();
}

void TestSDK::UpdateBannerPosition() {
  const std::string id = Config::SDKConfig::Instance().BannerID1();
  // The log shows the text as typed, while the call below gets the parsed numbers: "abc" in x is
  // logged as abc and sent as 0.
  engine::Log::Error("BannerId:" + id + " x:" + FieldText(x) + " y:" + FieldText(y));
  services::AdMediationSdk::Instance().UpdateBannerPosition(
      services::AdFormat::Banner, id, Whole(FieldText(x)), Whole(FieldText(y)));
}

void TestSDK::UpdateBannerWidth() {
  const std::string id = Config::SDKConfig::Instance().BannerID1();
  engine::Log::Error("Set banner width:" + FieldText(width));
  services::AdMediationSdk& network = services::AdMediationSdk::Instance();
  network.SetBannerWidth(services::AdFormat::Banner, id, Whole(FieldText(width)));
  // Asked for after the width is set, so the logged rectangle is the network's answer following
  // the change.
  const engine::Rect rect = network.GetBannerLayout(services::AdFormat::Banner, id);
  engine::Log::Error("banner RECT:" + Ad::RectText(rect));
}

void TestSDK::LoadPlayScene() { engine::SceneManager::LoadSceneAsync(1); }

void TestSDK::LoadMenuScene() { engine::SceneManager::LoadSceneAsync(0); }

void TestSDK::ShowSelfFullAds() { Self()->ShowFullSelfAds(nullptr, {}, kRefresh); }

void TestSDK::ShowFullCenterSelfAds() { Self()->ShowFullCenterSelfAds(nullptr, {}, kRefresh); }

void TestSDK::ShowSelfRewardAds() {
  Self()->ShowRewardSelfAds(
      nullptr, [] { engine::Log::Info("Get Self Ad Reward"); }, {}, kRefresh);
}

void TestSDK::ShowBannerSelfAds() {
  // The call needs a Transform by reference, so an unset Panel has to be caught before it is
  // dereferenced; the press then does nothing.
  if (!Panel) return;
  Self()->ShowSelfAdBanner(nullptr, *Panel, SdkSelfAds::BannerPosition::BOTTOM,
                           SdkSelfAds::BannerSize::Banner, engine::Vector3::one(), {}, kRefresh);
}

void TestSDK::ShowBigBannerSelfAds() {
  if (!Panel) return;
  Self()->ShowSelfAdBanner(nullptr, *Panel, SdkSelfAds::BannerPosition::CENTER,
                           SdkSelfAds::BannerSize::MediumRectangle, engine::Vector3::one(), {},
                           kRefresh);
}

void TestSDK::ShowBannerSelfAdsCanvas() {
  // Takes no parent transform, unlike the two banner calls above, so it works without Panel.
  Self()->ShowBannerSelfAdCanvas(nullptr, SdkSelfAds::BannerPosition::BOTTOM,
                                 SdkSelfAds::BannerSize::Banner, {}, kRefresh);
}

void TestSDK::ShowIconSelfAds() {
  if (!Panel) return;
  // One press makes two requests, one for each left-hand corner, each with its own offset.
  Self()->ShowSelfAdIcon(SelfAds::AnchorPresets::TopLeft, {100, -100}, *Panel,
                         engine::Vector3::one(), {}, kRefresh);
  Self()->ShowSelfAdIcon(SelfAds::AnchorPresets::BottomLeft, {200, 200}, *Panel,
                         engine::Vector3::one(), {}, kRefresh);
}

void TestSDK::ShowMoreSelfAds() {
  // The flag stands for the exit button, and drawing it at random lets repeated presses try the
  // panel both with and without it.
  Self()->ShowMoreSelfAd(engine::Random::Range(0, 2) == 0, {}, kRefresh);
}

void TestSDK::ShowSelfAdMarket() { Self()->OpenSelfAdMarket(); }

}  // namespace HxSDK
