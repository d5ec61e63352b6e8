#pragma once
#include "sdk/analytics/CloudAnalytics.h"
#include "sdk/cloud/CloudMessaging.h"
#include "sdk/cloud/CloudRemoteConfig.h"
#include "sdk/framework/Singleton.h"

namespace HxSDK {

// The gateway to the analytics, remote-configuration and messaging service. CloudInitialized
// tells every sender that the service is ready.
class CloudMgr : public HxSDKFramework::Singleton<CloudMgr> {
 public:
  // Public, as the profile's proxies are: the developer scene makes one of its own beside the
  // run's.
  CloudMgr() = default;

  // Checks the service; only when it is available marks it ready, switches collection on,
  // starts messaging and fetches the remote values. Nothing once the check has passed.
  void Init(RemoteConfig::RemoteConfigFetchCallBack callback);

  Analytics::CloudAnalytics CloudAnalytics;
  ::CloudMessaging CloudMessaging;
  RemoteConfig::CloudRemoteConfig CloudRemoteConfig;
  bool CloudInitialized = false;
  bool CloudInitializedAvailable = false;
};

}  // namespace HxSDK
