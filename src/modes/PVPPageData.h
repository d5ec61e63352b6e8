#pragma once
#include <vector>

#include "modes/PVPPageMapData.h"

namespace QM01 {

// The team-map page's record, filled from the profile on each open.
struct PVPPageData {
  int CurCoin = 0;
  int CurPVPMapId = 1;
  // In table order: entry k is map k + 1.
  std::vector<PVPPageMapData> MapList;
};

}  // namespace QM01
