#pragma once
#include <string>

namespace HxSDK {

// Design events of the second analytics SDK.
class StatsEvent {
 public:
  static void Event(std::string eventName);
};

}  // namespace HxSDK
