#pragma once
#include "engine/core/EnumNames.h"

// The button the settings panel closed with.
enum class SETTING_BTN : int {
  Home = 0,
  Replay = 1,
  Continue = 2,
};

ENGINE_ENUM_NAMES(SETTING_BTN, {{SETTING_BTN::Home, "Home"},
                                {SETTING_BTN::Replay, "Replay"},
                                {SETTING_BTN::Continue, "Continue"}})
