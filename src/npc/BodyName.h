#pragma once
#include <string_view>

// Bone names the NPC code looks up.
struct BodyName {
  // Head hits and the HP bar anchor go by this name.
  static constexpr std::string_view Head = "Bip001 Head";
};
