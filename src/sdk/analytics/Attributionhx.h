#pragma once
#include <string>

namespace HxSDK {

// The attribution SDK's key. It is a secret of the build, so it comes from the service
// settings file rather than the code; nothing in the game reads it.
class Attributionhx {
 public:
  static std::string API_KEY();
  static void Start() {}
  static void ApplicationPause(bool) {}
};

}  // namespace HxSDK
