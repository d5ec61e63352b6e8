#pragma once
#include <string>

#include "sdk/ISDK.h"

// The game's side of the SDK. It reads no remote value; it keeps two saved strings that the ad
// layer reads, each written at most once per run.
class SDKImp : public HxSDK::ISDK {
 public:
  void FetchRemoteConfigSuccess(HxSDK::RemoteConfig::CloudRemoteConfig&) override {}
  void StatsRemoteConfigSuccess() override {}

  static std::string RemoteConfigs();
  // Kept only while nothing is known yet ("-1") and the value is not "-1".
  static void SetRemoteConfigs(const std::string& value);
  static std::string ABTestConfigs();
  static void SetABTestConfigs(const std::string& value);
  // The settings' test buttons: set even when a value is already known.
  static void ChooseABTestConfigs(const std::string& value);
};
