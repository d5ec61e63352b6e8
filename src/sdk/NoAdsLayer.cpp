#include "sdk/NoAdsLayer.h"

namespace HxSDK {

void NoAdsLayer::Init(Config::SDKConfig&, Action initialised, Action onAppOpened) {
  if (initialised) initialised();
  // No app-open ad and no prompt to wait for: the menu may show now.
  if (onAppOpened) onAppOpened();
}

void NoAdsLayer::ShowInterstitial(std::string_view, Action showNextAction, bool, float) {
  if (showNextAction) showNextAction();
}

}  // namespace HxSDK
