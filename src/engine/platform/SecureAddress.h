#pragma once
#include <string_view>

namespace engine {

// Which addresses the game may fetch from, or be sent on to, over the network: https only, and
// plain http to this machine when tests serve files from a local server.
class SecureAddress {
 public:
  static bool IsSecure(std::string_view url);
  static void SetAllowLoopbackHttp(bool allow);
};

}  // namespace engine
