#pragma once
#include "engine/core/Payload.h"
#include "framework/DispatcherBase.h"

namespace HxFramework::MVC {

// Commands: intents from the interface and the match flow; in-match ids from 0, menu ids from 1000.
class CommandDispatcher : public DispatcherBase<CommandDispatcher, engine::Payload, int> {};

}  // namespace HxFramework::MVC
