#pragma once
#include <string>

#include "sdk/analytics/EventPParam.h"

namespace HxSDK::Analytics {

// An event record with one parameter; nothing in the game builds one.
struct EventP {
  std::string Key;
  EventPParam Param;
};

}  // namespace HxSDK::Analytics
