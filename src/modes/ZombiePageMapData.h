#pragma once
#include <string>

namespace QM01 {

// One card of the zombie-map page.
struct ZombiePageMapData {
  int MapId = 0;
  // The map's name: its text key, its scene and its icon; "Random" has no scene of its own.
  std::string Name;
  bool UnLocked = false;
  int MapUnlockLevel = 0;
};

}  // namespace QM01
