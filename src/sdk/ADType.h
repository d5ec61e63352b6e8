#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace HxSDK::Ad {

// The kind of an ad; the names appear in ad log lines and event names.
enum class ADType : std::int32_t { None = 0, Banner = 1, Itt = 2, Reward = 3, OpenAd = 4 };

ENGINE_ENUM_NAMES(ADType, {{ADType::None, "None"},
                           {ADType::Banner, "Banner"},
                           {ADType::Itt, "Itt"},
                           {ADType::Reward, "Reward"},
                           {ADType::OpenAd, "OpenAd"}})

}  // namespace HxSDK::Ad
