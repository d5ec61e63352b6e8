/*
 * Forwards the facade's ad calls to the managers held by the AdMgr root, and its app-open loading
 * screen to OpenAppLoading. Register hands the facade two getters, through which it reaches the
 * single layer and the single screen. The layer keeps no state: each call asks the root again for
 * the manager it needs. A manager may be absent, and then the loaded queries answer false and the
 * removed queries answer true.
 */
#include "ads/AdLayer.h"

#include <utility>

#include "ads/AdMgr.h"
#include "ads/selfads/SelfAdsMgr.h"
#include "sdk/IAppOpenLoading.h"
#include "sdk/SDKMgr.h"
#include "sdk/loading/OpenAppLoading.h"

namespace HxSDK::Ad {
namespace {

// Looked up on every call rather than kept, so the layer holds no reference to the root between
// calls.
engine::Ref<AdMgr> Root() { return AdMgr::Instance(); }

// Null means that the root has no manager for this kind; the banner methods below rely on that to
// turn their calls into no-ops or a false answer.
BannerManagerBase* BannerOf(IAdLayer::BannerKind kind) {
  const engine::Ref<AdMgr> root = Root();
  switch (kind) {
    case IAdLayer::BannerKind::Main:
      return root->BannerManager();
    case IAdLayer::BannerKind::Second:
      return root->BannerManager_2();
    case IAdLayer::BannerKind::Native:
      return root->NativeBannerManager();
  }
  // Reached only by a value that no case names.
  return nullptr;
}

// The facade's loading screen is the SDK's app-open loading screen.
class AppOpenLoadingScreen : public IAppOpenLoading {
 public:
  void Show(float seconds) override { OpenAppLoading::Show(seconds); }
  void Hide() override {
    // With no loading screen present there is nothing to hide, and the call does nothing.
    if (const engine::Ref<OpenAppLoading> loading = OpenAppLoading::Instance()) loading->HideS();
  }
};

}  // namespace

AdLayer& AdLayer::Instance() {
  // Built on the first call and kept until the program ends, so the pointer given to the facade
  // stays valid.
  static AdLayer layer;
  return layer;
}

// Registers getters rather than objects, so the screen is not built until its getter is first
// called.
void AdLayer::Register() {
  SDKMgr::RegisterAdLayer([]() -> IAdLayer* { return &AdLayer::Instance(); });
  SDKMgr::RegisterAppOpenLoading([]() -> IAppOpenLoading* {
    static AppOpenLoadingScreen screen;
    return &screen;
  });
}

// The returned instance is dropped; the call is made only for the effect of asking for it.
void AdLayer::StartSelfAds() { SelfAds::SelfAdsMgr::Instance(); }

void AdLayer::Init(Config::SDKConfig& config, Action initialised, Action onAppOpened) {
  Root()->Init(config, std::move(initialised), std::move(onAppOpened));
}

bool AdLayer::IsRemoveAds() const { return Root()->IsRemoveAds(); }

bool AdLayer::HasBannerManager(BannerKind kind) const { return BannerOf(kind) != nullptr; }

void AdLayer::ShowBanner(BannerKind kind, std::string_view adPos) {
  if (BannerManagerBase* banner = BannerOf(kind)) banner->ShowBanner(adPos);
}

void AdLayer::HideBanner(BannerKind kind) {
  if (BannerManagerBase* banner = BannerOf(kind)) banner->HideAd();
}

bool AdLayer::AnyBannerUnitLoaded(BannerKind kind) {
  const BannerManagerBase* banner = BannerOf(kind);
  return banner && banner->IsLoaded();
}

bool AdLayer::HasInterstitialManager() const { return Root()->InterstitialManager() != nullptr; }

bool AdLayer::InterstitialAdsRemoved() const {
  const auto* manager = Root()->InterstitialManager();
  // No manager counts as removed: a caller that tests this before showing an ad skips it in both
  // cases. HasInterstitialManager tells the two apart.
  return !manager || manager->IsRemoveAds();
}

void AdLayer::ShowInterstitial(std::string_view adPos, Action showNextAction,
                               bool isNoFillShowSelfAd, float showInterstitialCDTime) {
  // The empty lambda discards the state reports, so the caller hears back only through
  // `showNextAction`.
  Root()->InterstitialManager()->ShowInterstitial(
      adPos, std::move(showNextAction), [](AdState) {}, isNoFillShowSelfAd, showInterstitialCDTime);
}

void AdLayer::RequestInterstitial() {
  if (auto* manager = Root()->InterstitialManager()) manager->RequestAd();
}

bool AdLayer::InterstitialLoaded() {
  const auto* manager = Root()->InterstitialManager();
  return manager && manager->IsLoaded();
}

void AdLayer::ShowInterstitialAd(std::string_view adPos, Action onShown) {
  auto* manager = Root()->InterstitialManager();
  // `onShown` is dropped here without being run, so a caller must not depend on it to continue.
  if (!manager) return;
  manager->ShowAd(
      [onShown = std::move(onShown)](AdState state, IAd*) {
        // The manager passes on states of several kinds; only OnAdShow reaches the caller, and an
        // empty action is skipped.
        if (state == AdState::OnAdShow && onShown) onShown();
      },
      adPos);
}

bool AdLayer::HasRewardManager() const { return Root()->RewardManager() != nullptr; }

void AdLayer::ShowReward(Action rewardAction, std::string_view adPos, bool isNoFillShowSelfAd,
                         std::string_view timeOutTips) {
  // As with the interstitial, state reports are discarded and only `rewardAction` goes on to the
  // manager.
  Root()->RewardManager()->ShowReward(
      std::move(rewardAction), adPos, [](AdState) {}, isNoFillShowSelfAd, timeOutTips);
}

bool AdLayer::RewardLoaded() {
  const auto* manager = Root()->RewardManager();
  return manager && manager->IsLoaded();
}

bool AdLayer::HasAppOpenManager() const { return Root()->AppOpenManager() != nullptr; }

bool AdLayer::AppOpenAdsRemoved() const {
  const auto* manager = Root()->AppOpenManager();
  // Follows the interstitial rule: true without a manager, whereas AppOpenIsInited and
  // AppOpenLoaded answer false.
  return !manager || manager->IsRemoveAds();
}

bool AdLayer::AppOpenIsInited() const {
  const auto* manager = Root()->AppOpenManager();
  return manager && manager->IsInited();
}

void AdLayer::RequestAppOpen() {
  if (auto* manager = Root()->AppOpenManager()) manager->RequestAd();
}

bool AdLayer::AppOpenLoaded() {
  const auto* manager = Root()->AppOpenManager();
  return manager && manager->IsLoaded();
}

void AdLayer::ShowOpenAd(std::string_view adPos, Action done) {
  if (auto* manager = Root()->AppOpenManager()) {
    manager->ShowOpenAd(adPos, std::move(done));
  } else if (done) {
    // With no manager nothing else would call `done`, and a caller waiting for it would never go
    // on, so it runs at once. It is still intact here, since only the other branch moves it.
    done();
  }
}

void AdLayer::ShowGDPRConsentDialogAndWait(std::function<void(bool)> answer) {
  Root()->ShowGDPRConsentDialogAndWait(std::move(answer));
}

void AdLayer::ShowPrivate() { Root()->ShowPrivate(); }

void AdLayer::SetIsEUAccpetPersonalizedAds(bool accepted) {
  Root()->SetIsEUAccpetPersonalizedAds(accepted);
}

void AdLayer::SetNpa(bool nonPersonalised) { Root()->SetNpa(nonPersonalised); }

void AdLayer::ShowChooseLanguageOrCY(Action action) {
  Root()->ShowChooseLanguageOrCY(std::move(action));
}

}  // namespace HxSDK::Ad
