#pragma once
#include <vector>

#include "modes/ZombiePageMapData.h"

namespace QM01 {

// The zombie-map page's record, filled from the profile on each open.
struct ZombiePageData {
  int CurCoin = 0;
  int CurZombieMapId = 1;
  // In table order: entry k is map k + 1.
  std::vector<ZombiePageMapData> MapList;
};

}  // namespace QM01
