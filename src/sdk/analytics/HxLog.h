#pragma once
#include <string_view>

namespace HxSDK {

// The debug lines of the revenue and mediation code, switched off in the game.
class HxLog {
 public:
  static void Log(std::string_view) {}
};

}  // namespace HxSDK
