#pragma once

namespace HxSDK {

// The loading screen shown while an app-open ad or a page is awaited. It plugs itself in with
// SDKMgr::RegisterAppOpenLoading; until then the waits run without a screen.
class IAppOpenLoading {
 public:
  virtual ~IAppOpenLoading() = default;
  // Shows the screen, which closes itself after `seconds`.
  virtual void Show(float seconds) = 0;
  virtual void Hide() = 0;
};

}  // namespace HxSDK
