#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "ads/AdState.h"
#include "sdk/ADType.h"

namespace HxSDK::Ad {

class IAd;

// A unit reports every step of its life to one callback of its manager.
using AdStateCallback = std::function<void(AdState, IAd*)>;

// One ad slot bound to one ad unit identifier.
class IAd {
 public:
  virtual ~IAd() = default;

  virtual int Id() const = 0;
  virtual ::HxSDK::Ad::ADType ADType() const = 0;
  virtual const std::string& AdUnitId() const = 0;
  virtual bool IsNpa() const = 0;
  virtual void SetIsNpa(bool value) = 0;
  virtual IAd* NextAd() const = 0;
  virtual void SetNextAd(IAd* value) = 0;
  virtual ::HxSDK::Ad::AdState AdState() const = 0;
  virtual void SetAdState(::HxSDK::Ad::AdState value) = 0;
  virtual ::HxSDK::Ad::AdState AdLoadState() const = 0;
  virtual void SetAdLoadState(::HxSDK::Ad::AdState value) = 0;
  virtual bool IsLoaded() const = 0;
  virtual bool IsLoadedFromAdInstance() const = 0;
  virtual const std::string& AdPos() const = 0;
  virtual bool IsSelfAd() const = 0;
  virtual void RequestAd(AdStateCallback callback) = 0;
  // An empty placement stands for none.
  virtual void Show(std::string_view adPos) = 0;
  virtual void Hide() = 0;
};

}  // namespace HxSDK::Ad
