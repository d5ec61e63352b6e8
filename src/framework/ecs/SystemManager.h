#pragma once
#include <functional>

#include "framework/ecs/SystemManagerBase.h"

namespace HxFramework::ECS {

// The match systems of every match. The match library names them through SetMatchSystems when it
// loads, since the framework sits below it.
class SystemManager : public SystemManagerBase {
 public:
  using Setup = std::function<void(SystemManager&)>;

  void Init() override;
  // Adds the systems in its own order; kept for the whole run.
  static void SetMatchSystems(Setup setup);
};

}  // namespace HxFramework::ECS
