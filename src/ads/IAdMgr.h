#pragma once
#include <functional>

namespace HxSDK::Ad {

// The ad layer's one door to the mediation network as a whole: start-up, consent, privacy.
class IAdMgr {
 public:
  using Action = std::function<void()>;

  virtual ~IAdMgr() = default;
  virtual void Init(Action initedAction) = 0;
  virtual void SetNpa(bool isNpa) = 0;
  virtual void SetPrivate(bool isNpa) = 0;
  virtual void ShowPrivacy() = 0;
  virtual void Pause(bool isPaused) = 0;
};

}  // namespace HxSDK::Ad
