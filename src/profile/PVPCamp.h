#pragma once
#include "engine/core/EnumNames.h"

// The two sides of a PVP match.
enum class PVPCamp : int {
  RED = 0,
  BLUE = 1,
};

ENGINE_ENUM_NAMES(PVPCamp, {{PVPCamp::RED, "RED"}, {PVPCamp::BLUE, "BLUE"}})
