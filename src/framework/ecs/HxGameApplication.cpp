/*
 * Supplies the managers for the base root's two start-up hooks.
 */
#include "framework/ecs/HxGameApplication.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/ecs/ServiceManager.h"
#include "framework/ecs/SystemManager.h"

ENGINE_COMPONENT(HxGameApplication)

void HxGameApplication::InitSystems() {
  // The result is dropped: Create has already run Init, which adds the systems.
  HxFramework::ECS::SystemManagerBase::Create<HxFramework::ECS::SystemManager>();
}

void HxGameApplication::InitServiceManager() {
  SetServiceManager(
      HxFramework::ECS::ServiceManagerBase::Create<HxFramework::ECS::ServiceManager>());
}
