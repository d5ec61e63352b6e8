/*
 * Fixes the numbers and the text names of the banner places.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace HxSDK::Config {

// Where the mediation SDK places a banner, by its own position codes.
enum class BannerPosition {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  // The middle row starts with its centre, so a code cannot be worked out as row * 3 + column:
  // CenterLeft would give 3 but is 4.
  Centered = 3,
  CenterLeft = 4,
  CenterRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8
};

// The names are a list of their own, so a new position needs an entry here too.
ENGINE_ENUM_NAMES(BannerPosition, {{BannerPosition::TopLeft, "TopLeft"},
                                   {BannerPosition::TopCenter, "TopCenter"},
                                   {BannerPosition::TopRight, "TopRight"},
                                   {BannerPosition::Centered, "Centered"},
                                   {BannerPosition::CenterLeft, "CenterLeft"},
                                   {BannerPosition::CenterRight, "CenterRight"},
                                   {BannerPosition::BottomLeft, "BottomLeft"},
                                   {BannerPosition::BottomCenter, "BottomCenter"},
                                   {BannerPosition::BottomRight, "BottomRight"}})

}  // namespace HxSDK::Config
