#pragma once
#include "data/tables/RankedMapData.h"

// The battle-royale maps. Read from "VORXMap.txt" when constructed.
class VORXMapData : public RankedMapData {
 public:
  VORXMapData() : RankedMapData("VORXMap.txt") {}
};
