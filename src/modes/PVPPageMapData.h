#pragma once
#include <optional>
#include <string>

#include "modes/MapGiftBoxData.h"

namespace QM01 {

// One card of the team-map page.
struct PVPPageMapData {
  int MapId = 0;
  // The map's name: its text key, its scene and its icon under "ChapterIcon/".
  std::string Name;
  bool UnLocked = false;
  int MVPCnt = 0;
  int MVPTopCnt = 0;
  // The trophy total that opens the map.
  int MapUnlockLevel = 0;
  // None for a map without a box.
  std::optional<MapGiftBoxData> GiftBoxData;
};

}  // namespace QM01
