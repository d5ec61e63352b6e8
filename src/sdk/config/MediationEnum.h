/*
 * Numbers and names the two mediations; ChooseCanvas picks its landscape template by this value.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace HxSDK::Config {

enum class MediationEnum { MainMediation = 0, AltMediation = 1 };

ENGINE_ENUM_NAMES(MediationEnum, {{MediationEnum::MainMediation, "MainMediation"},
                                  {MediationEnum::AltMediation, "AltMediation"}})

}  // namespace HxSDK::Config
