#pragma once
#include <string>
#include <string_view>

#include "sdk/cloud/RemoteConfigFetchCallBack.h"
#include "services/TaskOutcome.h"

namespace HxSDK::RemoteConfig {

// Fetches and activates the remote values and tells the callback how the fetch went.
class CloudRemoteConfig {
 public:
  // Keeps the callback and starts a fetch that never answers from the cache.
  void FetchDataAsync(RemoteConfigFetchCallBack callback);
  // Main thread. The callback hears how this fetch ended: a cancelled or failed fetch is a
  // failure even when the service still remembers an earlier success.
  void FetchComplete(const services::TaskResult& task);
  // The activated value of the key, or defaultValue when it has none or an empty one.
  std::string GetValue(std::string_view key, std::string_view defaultValue);

  RemoteConfigFetchCallBack m_RemoteConfigFetchCallBack;
  std::string m_Key;
};

}  // namespace HxSDK::RemoteConfig
