#pragma once
#include <vector>

#include "modes/AIPVPData.h"
#include "modes/PlayerPVPData.h"

namespace QM01 {

// Both camps of the set-up match, each in its roster order, and the player.
struct PVPMatchPageData {
  std::vector<AIPVPData> AIBlueCampPVPList;
  std::vector<AIPVPData> AIRedCampPVPList;
  ::QM01::PlayerPVPData PlayerPVPData;
};

}  // namespace QM01
