#pragma once
#include "engine/core/Payload.h"
#include "framework/DispatcherBase.h"

namespace HxFramework::MVC {

// View events: state changes announced to the mediators of open panels.
class ViewDispatcher : public DispatcherBase<ViewDispatcher, engine::Payload, int> {};

}  // namespace HxFramework::MVC
