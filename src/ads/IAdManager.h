#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/IAd.h"
#include "ads/TriggerAdState.h"
#include "engine/scene/Sequence.h"

namespace HxSDK::Ad {

// An ad manager: the units of one kind, and when they load and show.
class IAdManager {
 public:
  using AdPtr = std::shared_ptr<IAd>;

  virtual ~IAdManager() = default;

  virtual const std::vector<AdPtr>& AdList() const = 0;
  virtual IAd* CurShowedAd() const = 0;
  virtual bool IsNotAtAdLoadingAndLoaded() const = 0;
  virtual ::HxSDK::Ad::TriggerAdState TriggerAdState() const = 0;
  virtual bool IsLoadedShow() const = 0;
  virtual ::HxSDK::Ad::ADType ADType() const = 0;
  virtual const std::string& ADPos() const = 0;
  virtual bool IsLoaded() const = 0;
  virtual float LastCloseAdTime() const = 0;
  virtual bool IsRemoveAds() const = 0;
  virtual void SetIsRemoveAds(bool value) = 0;
  virtual bool IsLoadAdAtClose() const = 0;
  virtual bool IsInited() const = 0;
  virtual void SetIsInited(bool value) = 0;
  virtual bool IsLoadedNoSelfAd() const = 0;
  virtual float LastRequestAdTime() const = 0;
  virtual void SetLastRequestAdTime(float value) = 0;
  virtual float RequestAdCDTime() const = 0;
  virtual const std::vector<float>& LoadTimes() const = 0;
  virtual IAd* TopLoadedAdAndNotSelfAd() const = 0;
  virtual void AddAd(AdPtr ad) = 0;
  virtual void RequestAd() = 0;
  virtual void ShowAd(AdStateCallback callback, std::string_view placement) = 0;
  virtual void HideAd() = 0;
  virtual void SetNpa(bool isNpa) = 0;
  // The reload timer; the caller starts it on a host that lives for the run.
  virtual engine::Sequence StartTimeLoadAd(float period) = 0;
};

}  // namespace HxSDK::Ad
