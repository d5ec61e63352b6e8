#pragma once
#include "engine/core/EnumNames.h"

// What a door is made of: it picks the opening sound.
enum class DoorType : int {
  Wooden = 0,
  Iron = 1,
};

ENGINE_ENUM_NAMES(DoorType, {{DoorType::Wooden, "Wooden"}, {DoorType::Iron, "Iron"}})
