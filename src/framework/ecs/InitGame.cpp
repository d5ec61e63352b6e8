#include "framework/ecs/InitGame.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/LoadManager.h"

ENGINE_COMPONENT(InitGame)

// A missing template is logged by the loader and skipped, so the other roots still come up.
void InitGame::Start() {
  HxFramework::LoadManager& loader = HxFramework::LoadManager::Instance();
  loader.LoadAndInstaniate("HxGameApplication", {});
  loader.LoadAndInstaniate("GameController", {});
  loader.LoadAndInstaniate("GameAudioControl", {});
}
