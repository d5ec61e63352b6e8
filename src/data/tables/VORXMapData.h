#pragma once
#include <string>
#include <string_view>

#include "data/BaseData.h"

// The battle-royale maps. Read from "VORXMap.txt" when constructed.
class VORXMapData : public BaseData {
 public:
  VORXMapData();

  int GetMapId(std::string_view row) const;
  const std::string& GetMapName(std::string_view row) const;
  const std::string& GetMVPReward(std::string_view row) const;
  int GetMapUnlockLevel(std::string_view row) const;
  int GetWinAddTrophy(std::string_view row) const;
  int GetLostSubtractTrophy(std::string_view row) const;
  int GetChapterMaxTrophy(std::string_view row) const;
  int GetEnterFee(std::string_view row) const;
};
