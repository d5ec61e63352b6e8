#include "engine/core/StaticState.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Registry {
  std::mutex mutex;
  std::vector<std::function<void()>> resets;
};

// Built on first use, so registrations from other files' static initialisers are safe.
Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

void StaticState::Register(std::function<void()> reset) {
  std::lock_guard lock(registry().mutex);
  registry().resets.push_back(std::move(reset));
}

void StaticState::ResetAll() {
  std::vector<std::function<void()>> resets;
  {
    std::lock_guard lock(registry().mutex);
    resets = registry().resets;
  }
  for (const auto& reset : resets) reset();
}

}  // namespace engine
