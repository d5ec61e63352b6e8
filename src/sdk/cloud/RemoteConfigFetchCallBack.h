#pragma once
#include <functional>

namespace HxSDK::RemoteConfig {

// Gets the fetch's status: 0 success, 1 failure, 2 pending.
using RemoteConfigFetchCallBack = std::function<void(int)>;

}  // namespace HxSDK::RemoteConfig
