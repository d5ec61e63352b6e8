#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Answers http(s) requests for chosen addresses without touching the network, so the https
// paths of the game run in tests and offline. An address without an answer goes out as usual.
class ScriptedWeb {
 public:
  struct Answer {
    long status = 200;
    std::string body;
    bool cutShort = false;  // half the body arrives, then the connection drops
  };

  static void Set(std::string url, Answer answer);
  static std::optional<Answer> Find(std::string_view url);
  // How many requests took a scripted answer.
  static int served();
};

}  // namespace engine
