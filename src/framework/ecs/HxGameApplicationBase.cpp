/*
 * Drives a match root through its engine callbacks: systems are set up on waking, services run on
 * each update.
 */
#include "framework/ecs/HxGameApplicationBase.h"

#include <utility>

#include "framework/GameDispatcher.h"

namespace HxECS {

void HxGameApplicationBase::Awake() {
  // Must come before InitSystems, or the clear would also drop the new systems' handlers.
  HxFramework::ECS::GameDispatcher::Instance().ClearAll();
  InitSystems();
}

void HxGameApplicationBase::Start() { InitServiceManager(); }

void HxGameApplicationBase::Update() {
  if (serviceManager) serviceManager->Execute();
}

void HxGameApplicationBase::SetServiceManager(
    std::shared_ptr<HxFramework::ECS::ServiceManagerBase> manager) {
  serviceManager = std::move(manager);
}

}  // namespace HxECS
