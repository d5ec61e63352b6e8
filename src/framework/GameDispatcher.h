#pragma once
#include "engine/core/Payload.h"
#include "framework/DispatcherBase.h"

namespace HxFramework::ECS {

// Match-system messages; cleared by every match's game root before its systems register.
class GameDispatcher : public DispatcherBase<GameDispatcher, engine::Payload, int> {};

}  // namespace HxFramework::ECS
