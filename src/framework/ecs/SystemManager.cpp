#include "framework/ecs/SystemManager.h"

#include <memory>

#include "match/GameOverSystem.h"
#include "match/KillRecordSystem.h"

namespace HxFramework::ECS {

// The one place the match systems are added, GameOverSystem first, then KillRecordSystem;
// they join here with the match flow.
void SystemManager::Init() {
  AddSystem(std::make_shared<GameOverSystem>());
  AddSystem(std::make_shared<KillRecordSystem>());
}

}  // namespace HxFramework::ECS
