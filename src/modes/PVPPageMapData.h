#pragma once
#include <optional>

#include "modes/MapCardData.h"
#include "modes/MapGiftBoxData.h"

namespace QM01 {

// One card of the team-map page: the map with the player's MVP progress on it and its box.
struct PVPPageMapData : MapCardData {
  int MVPCnt = 0;
  int MVPTopCnt = 0;
  // None for a map without a box.
  std::optional<MapGiftBoxData> GiftBoxData;
};

}  // namespace QM01
