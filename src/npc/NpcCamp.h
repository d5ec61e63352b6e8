#pragma once
#include "engine/core/EnumNames.h"

// The sides of a match; the player's camp uses the same values as the NPCs'.
enum class NpcCamp : int {
  Terrorist = 0,
  Police = 1,
  None = 2,
};

ENGINE_ENUM_NAMES(NpcCamp, {{NpcCamp::Terrorist, "Terrorist"},
                            {NpcCamp::Police, "Police"},
                            {NpcCamp::None, "None"}})
