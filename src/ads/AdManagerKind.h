/*
 * Stores the values behind the base's pure virtual getters and setters, so a concrete manager only
 * has to hand its kind, cool-down and schedule to the protected constructor.
 */
#pragma once
#include <utility>
#include <vector>

#include "ads/AdManagerBase.h"

namespace HxSDK::Ad {

// The constants of one kind of manager, kept where the kind's constructor sets them.
class AdManagerKind : public AdManagerBase {
 public:
  ::HxSDK::Ad::ADType ADType() const override { return adType_; }
  void SetADType(::HxSDK::Ad::ADType value) override { adType_ = value; }
  const std::vector<float>& LoadTimes() const override { return loadTimes_; }
  void SetLoadTimes(std::vector<float> value) override { loadTimes_ = std::move(value); }
  float RequestAdCDTime() const override { return requestAdCDTime_; }
  void SetRequestAdCDTime(float value) override { requestAdCDTime_ = value; }

 protected:
  // The base is built before these fields, so its constructor must not rely on ADType(),
  // LoadTimes() or RequestAdCDTime().
  AdManagerKind(::HxSDK::Ad::ADType adType, float requestAdCDTime, std::vector<float> loadTimes,
                bool isLoadedShow, bool isLoadAdAtClose)
      : AdManagerBase(isLoadedShow, isLoadAdAtClose),
        adType_(adType),
        loadTimes_(std::move(loadTimes)),
        requestAdCDTime_(requestAdCDTime) {}

 private:
  ::HxSDK::Ad::ADType adType_;
  std::vector<float> loadTimes_;
  // In seconds; zero or less turns the cool-down off.
  float requestAdCDTime_;
};

}  // namespace HxSDK::Ad
