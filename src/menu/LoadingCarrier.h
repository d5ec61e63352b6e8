#pragma once
#include <memory>
#include <string>

#include "engine/scene/SceneLoadOperation.h"
#include "framework/ui/ZRCommonUIData.h"

#include "menu/LoadType.h"

namespace QM01 {

// The scene the loading and matchmaking screens lead to.
struct LoadingCarrier {
  ::QM01::LoadType LoadType = ::QM01::LoadType::LoadScene;
  std::string SceneName;
};

// The open data of the loading and matchmaking screens: the carrier, and the arrival callback
// that gets the load once the scene waits to activate.
using LoadingUIData = ZRCommonUIData<LoadingCarrier, std::shared_ptr<engine::SceneLoadOperation>>;

}  // namespace QM01
