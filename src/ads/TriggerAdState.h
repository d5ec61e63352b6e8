#pragma once
#include "engine/core/EnumNames.h"

namespace HxSDK::Ad {

// Whether a unit that finishes loading may show itself.
enum class TriggerAdState { None = 0, Show = 1, Hide = 2 };

ENGINE_ENUM_NAMES(TriggerAdState, {{TriggerAdState::None, "None"},
                                   {TriggerAdState::Show, "Show"},
                                   {TriggerAdState::Hide, "Hide"}})

}  // namespace HxSDK::Ad
