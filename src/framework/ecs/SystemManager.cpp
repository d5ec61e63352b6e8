#include "framework/ecs/SystemManager.h"

namespace HxFramework::ECS {

// The one place the match systems are added, GameOverSystem first, then KillRecordSystem;
// they join here with the match flow.
void SystemManager::Init() {}

}  // namespace HxFramework::ECS
