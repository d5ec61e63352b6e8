#pragma once
#include <vector>

#include "profile/GameMode.h"
#include "profile/PVPMapModel.h"

namespace QM01 {

// The map list a camp mode enters from (the battle royale's own, the team maps for every other
// mode) and its current map. A saved current id outside the list reads as the first map, so a
// stale or edited save never leaves the carousel or the matchmaking pots without a map.
class ModeMaps {
 public:
  static const std::vector<PVPMapModel*>& MapList(::GameMode mode);
  // Null only when the list is empty.
  static PVPMapModel* CurMap(::GameMode mode);
};

}  // namespace QM01
