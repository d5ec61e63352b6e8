/*
 * Pairs each panel origin with a text name through ENGINE_ENUM_NAMES; a new value needs both an
 * enumerator and a table entry.
 */
#pragma once
#include "engine/core/EnumNames.h"

// Where the settings panel was opened from.
enum class OPEN_SETTING_POS : int {
  Other = 0,
  Home = 1,
  PVE = 2,
  PVP = 3,
};

ENGINE_ENUM_NAMES(OPEN_SETTING_POS, {{OPEN_SETTING_POS::Other, "Other"},
                                     {OPEN_SETTING_POS::Home, "Home"},
                                     {OPEN_SETTING_POS::PVE, "PVE"},
                                     {OPEN_SETTING_POS::PVP, "PVP"}})
