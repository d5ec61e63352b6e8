#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Payload.h"

namespace Hx::AI {

// One NPC's blackboard: shared by its action manager and every one of its actions.
using GameData = std::map<std::string, engine::Payload, std::less<>>;
using GameDataPtr = std::shared_ptr<GameData>;

}  // namespace Hx::AI
