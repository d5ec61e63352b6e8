#pragma once
#include <functional>

namespace engine {

// Every static or singleton state registers its reset here, so tests start from a clean runtime.
class StaticState {
 public:
  static void Register(std::function<void()> reset);
  // Test-only: runs every registered reset in registration order.
  static void ResetAll();
};

}  // namespace engine
