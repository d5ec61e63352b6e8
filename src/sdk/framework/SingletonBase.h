/*
 * Offers the application framework's singleton base under the SDK's namespace.
 */
#pragma once
#include "framework/SingletonBase.h"

namespace HxSDKFramework {

template <class T>
using SingletonBase = HxFramework::SingletonBase<T>;

}  // namespace HxSDKFramework
