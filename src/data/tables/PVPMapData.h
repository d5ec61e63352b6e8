#pragma once
#include "data/tables/RankedMapData.h"

// The team-match maps. Read from "PVPMap.txt" when constructed.
class PVPMapData : public RankedMapData {
 public:
  PVPMapData() : RankedMapData("PVPMap.txt") {}
};
