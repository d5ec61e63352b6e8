#pragma once
#include "framework/SceneSingleton.h"

namespace HxSDKFramework {

// The SDK's scene singleton behaves exactly as the application framework's.
template <class T>
using SceneSingleton = HxFramework::SceneSingleton<T>;

}  // namespace HxSDKFramework
