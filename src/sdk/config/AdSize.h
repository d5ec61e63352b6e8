#pragma once
#include "engine/core/EnumNames.h"

namespace HxSDK::Config {

// A banner's size as a tag; the mediation SDK knows the dimensions.
enum class AdSize { Banner, MediumRectangle, IABBanner, Leaderboard, SmartBanner };

ENGINE_ENUM_NAMES(AdSize, {{AdSize::Banner, "Banner"},
                           {AdSize::MediumRectangle, "MediumRectangle"},
                           {AdSize::IABBanner, "IABBanner"},
                           {AdSize::Leaderboard, "Leaderboard"},
                           {AdSize::SmartBanner, "SmartBanner"}})

}  // namespace HxSDK::Config
