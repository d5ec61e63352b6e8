#pragma once
#include <string>

namespace QM01 {

// What every map card shows: the map, its name and whether trophies have opened it.
struct MapCardData {
  int MapId = 0;
  // The map's name: its text key, its scene and its icon under "ChapterIcon/".
  std::string Name;
  bool UnLocked = false;
  // The trophy total that opens the map.
  int MapUnlockLevel = 0;
};

}  // namespace QM01
