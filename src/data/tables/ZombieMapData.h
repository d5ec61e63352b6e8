#pragma once
#include <string>
#include <string_view>

#include "data/BaseData.h"

// The zombie-mode maps. Read from "ZombieMap.txt" when constructed.
class ZombieMapData : public BaseData {
 public:
  ZombieMapData();

  int GetMapId(std::string_view row) const;
  const std::string& GetMapName(std::string_view row) const;
  int GetMapUnlockLevel(std::string_view row) const;
};
