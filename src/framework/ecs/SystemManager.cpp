/*
 * Keeps one set-up function and runs it again for each new match's manager.
 */
#include "framework/ecs/SystemManager.h"

#include <utility>

namespace HxFramework::ECS {
namespace {

// A function-local static is built on first use, so SetMatchSystems may run during static
// initialisation.
SystemManager::Setup& MatchSystems() {
  static SystemManager::Setup setup;
  return setup;
}

}  // namespace

void SystemManager::Init() {
  if (MatchSystems()) MatchSystems()(*this);
}

void SystemManager::SetMatchSystems(Setup setup) { MatchSystems() = std::move(setup); }

}  // namespace HxFramework::ECS
