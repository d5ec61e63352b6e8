#pragma once
#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"

namespace HxSDK {

// The one door from the game to the services: banners, interstitials, rewarded ads, analytics
// and level reports. Until the ad layer and the analytics exist, ads show nothing (an
// interstitial's next step runs at once, a reward pays nothing) and reports go nowhere.
class SDKMgr : public engine::Component {
 public:
  using Action = std::function<void()>;

  static void Describe(engine::Fields&) {}

  // The stored instance, else the first in the scene, else a new persistent object "SDKMgr".
  static engine::Ref<SDKMgr> Instance();

  void Event(std::string_view name);
  void ShowBanner(std::string_view adPos);
  void HideBanner();
  // showNextAction runs once when the ad flow ends, or at once when no ad can show.
  void ShowInterstitial(std::string_view adPos, Action showNextAction, bool isNoFillShowSelfAd,
                        float showInterstitialCDTime);
  // rewardAction runs only when a rewarded ad pays out.
  void ShowReward(Action rewardAction, std::string_view adPos, bool isNoFillShowSelfAd,
                  std::string_view timeOutTips);
  void LevelStarted(int level);
  void LevelCompleted(int level, float time, std::string_view wp);
  void LevelFailed(int level, float time, std::string_view wp);

 private:
  static engine::Ref<SDKMgr>& stored();
};

}  // namespace HxSDK
