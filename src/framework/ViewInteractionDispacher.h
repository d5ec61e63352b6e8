#pragma once
#include "engine/core/Payload.h"
#include "framework/DispatcherBase.h"

namespace HxFramework::MVC {

// Requests to open a panel; the payload is the panel's open data.
class ViewInteractionDispacher
    : public DispatcherBase<ViewInteractionDispacher, engine::Payload, int> {};

}  // namespace HxFramework::MVC
