#pragma once
#include "sdk/cloud/CloudRemoteConfig.h"

namespace HxSDK {

// What the game hears from the SDK.
class ISDK {
 public:
  virtual ~ISDK() = default;
  // Main thread, once the remote values are fetched and active.
  virtual void FetchRemoteConfigSuccess(RemoteConfig::CloudRemoteConfig& config) = 0;
  virtual void StatsRemoteConfigSuccess() = 0;
};

}  // namespace HxSDK
