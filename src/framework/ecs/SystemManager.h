#pragma once
#include "framework/ecs/SystemManagerBase.h"

namespace HxFramework::ECS {

// The match systems of every match.
class SystemManager : public SystemManagerBase {
 public:
  void Init() override;
};

}  // namespace HxFramework::ECS
