#pragma once
#include <string>
#include <string_view>

#include "data/BaseData.h"

// The team-match maps. Read from "PVPMap.txt" when constructed.
class PVPMapData : public BaseData {
 public:
  PVPMapData();

  int GetMapId(std::string_view row) const;
  const std::string& GetMapName(std::string_view row) const;
  const std::string& GetMVPReward(std::string_view row) const;
  int GetMapUnlockLevel(std::string_view row) const;
  int GetWinAddTrophy(std::string_view row) const;
  int GetLostSubtractTrophy(std::string_view row) const;
  int GetChapterMaxTrophy(std::string_view row) const;
  int GetEnterFee(std::string_view row) const;
};
