/*
 * Sets up the single app-open unit and decides, for each show request, whether the player sees an
 * ad or the game simply carries on. The resume switch calls are passed straight to AppOpenSwitch,
 * so this class keeps no copy of that state.
 */
#include "ads/AppOpenManager.h"

#include <memory>
#include <utility>

#include "ads/AppOpen.h"
#include "engine/core/Log.h"
#include "engine/scene/WaitRealSeconds.h"
#include "sdk/AppOpenSwitch.h"
#include "sdk/MainThreadExecuter.h"
#include "sdk/config/SDKConfig.h"

using HxSDK::Ad::AdState;

AppOpenManager::AppOpenManager(bool isLoadedShow, bool isLoadAdAtClose, bool isNpa)
    : AdManagerKind(HxSDK::Ad::ADType::OpenAd, 0.0f, {20.0f, 30.0f, 30.0f, 30.0f, 30.0f, 60.0f},
                    isLoadedShow, isLoadAdAtClose) {
  int n = 0;
  const std::string id = HxSDK::Config::SDKConfig::Instance().OpenAdID1();
  AdPtr ad = CreateAd(id, [&] {
    engine::Log::Info("AD: OpenAd, AdId:" + std::to_string(n) + ", AdUnitId: " + id);
    return std::make_shared<HxSDK::Ad::AppOpen>(2 * n, id, isNpa);
  });
  // CreateAd can hand back an empty pointer, and then the manager is left without a unit.
  if (ad) AddAd(std::move(ad));
}

bool AppOpenManager::EnableShow() { return HxSDK::AppOpenSwitch::EnableShow(); }

void AppOpenManager::SetEnableShow(bool value) { HxSDK::AppOpenSwitch::SetEnableShow(value); }

void AppOpenManager::DelayEnableShow() { HxSDK::AppOpenSwitch::DelayEnableShow(); }

void AppOpenManager::ShowOpenAd(std::string_view adPos, Action finishAction) {
  if (IsRemoveAds() || !HxSDK::Config::SDKConfig::Instance().IsShowAppOpenAd()) {
    if (finishAction) finishAction();
    return;
  }
  // With no ad ready the caller is released first, and the load started here can only serve a
  // later call.
  if (!IsLoadedNoSelfAd()) {
    if (finishAction) finishAction();
    RequestAd();
    return;
  }
  // The states are ignored: finishAction follows the timer below, not the closing of the ad.
  ShowAd([](AdState, HxSDK::Ad::IAd*) {}, adPos);
  if (finishAction)
    if (const auto host = MainThreadExecuter::Instance())
      host->StartSequence(FinishLater(std::move(finishAction)));
}

// The action is taken by value so that the coroutine frame owns it during the wait; a reference
// could dangle by then.
engine::Sequence AppOpenManager::FinishLater(Action finishAction) {
  co_await engine::WaitRealSeconds(3.0f);
  finishAction();
}
