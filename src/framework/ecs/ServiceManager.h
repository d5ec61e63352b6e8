#pragma once
#include "framework/ecs/ServiceManagerBase.h"

namespace HxFramework::ECS {

// The game has no services.
class ServiceManager : public ServiceManagerBase {
 public:
  void Init() override {}
};

}  // namespace HxFramework::ECS
