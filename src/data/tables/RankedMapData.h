#pragma once
#include <string>
#include <string_view>

#include "data/BaseData.h"

// A table of ranked maps, the team-match and the battle-royale ones alike: one row a map, with
// its unlock level, trophies won and lost, chapter maximum and entry fee.
class RankedMapData : public BaseData {
 public:
  int GetMapId(std::string_view row) const;
  const std::string& GetMapName(std::string_view row) const;
  const std::string& GetMVPReward(std::string_view row) const;
  int GetMapUnlockLevel(std::string_view row) const;
  int GetWinAddTrophy(std::string_view row) const;
  int GetLostSubtractTrophy(std::string_view row) const;
  int GetChapterMaxTrophy(std::string_view row) const;
  int GetEnterFee(std::string_view row) const;

 protected:
  explicit RankedMapData(std::string_view fileName) { InitData(fileName); }
};
