#include "ads/AdMgrMgr.h"

#include <utility>

#include "ads/AdMgr.h"
#include "engine/core/Log.h"
#include "sdk/SDKMgr.h"
#include "sdk/config/SDKConfig.h"
#include "services/AdMediationSdk.h"

namespace HxSDK::Ad {
namespace {

services::AdMediationSdk& network() { return services::AdMediationSdk::Instance(); }

std::string Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

void AdMgrMgr::Init(Action initedAction) {
  // The player's saved answer stands: the root has just applied it with SetNpa, and the network
  // starts with it rather than with consent assumed.
  network().OnInitialized([initedAction = std::move(initedAction)] {
    if (initedAction) initedAction();
  });
  network().SetSdkKey(Config::SDKConfig::Instance().MediationKey());
  network().Initialize();
}

void AdMgrMgr::SetNpa(bool isNpa) {
  engine::Log::Info("AD: Set Npa: " + Bool(isNpa));
  const engine::Ref<AdMgr> root = AdMgr::Instance();
  for (AdManagerBase* manager : {static_cast<AdManagerBase*>(root->BannerManager()),
                                 static_cast<AdManagerBase*>(root->BannerManager_2()),
                                 static_cast<AdManagerBase*>(root->InterstitialManager()),
                                 static_cast<AdManagerBase*>(root->RewardManager()),
                                 static_cast<AdManagerBase*>(root->AppOpenManager())})
    if (manager) manager->SetNpa(isNpa);
  SetPrivate(isNpa);
}

void AdMgrMgr::SetPrivate(bool isNpa) {
  engine::Log::Info("Npa HasUserConsent: " + Bool(!isNpa));
  network().SetHasUserConsent(!isNpa);
  engine::Log::Info("Npa doNotSell: " + Bool(isNpa));
  network().SetDoNotSell(isNpa);
}

void AdMgrMgr::ShowPrivacy() {
  // The network's form answers later, on its own thread, so it has never reported success by
  // the time this returns: the game's own dialog opens in every case.
  if (network().IsInGdprRegion())
    network().ShowConsentForm([](std::optional<services::AdError>) {});
  SDKMgr::ShowGDPRConsentDialogAndWait1();
}

}  // namespace HxSDK::Ad
