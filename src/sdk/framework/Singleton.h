#pragma once
#include "framework/Singleton.h"

namespace HxSDKFramework {

// The SDK's plain-object singleton behaves exactly as the application framework's.
template <class T>
using Singleton = HxFramework::Singleton<T>;

}  // namespace HxSDKFramework
