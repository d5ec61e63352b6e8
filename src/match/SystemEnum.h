#pragma once
#include "engine/core/EnumNames.h"

// The keys of GameDispatcher: the two match-wide messages.
enum class SystemEnum : int {
  GameOver = 0,
  KillRecord = 1,
};

ENGINE_ENUM_NAMES(SystemEnum,
                  {{SystemEnum::GameOver, "GameOver"}, {SystemEnum::KillRecord, "KillRecord"}})
