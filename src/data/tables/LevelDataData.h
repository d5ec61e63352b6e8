#pragma once
#include <string>
#include <string_view>

#include "data/BaseData.h"

// The PVE levels. Read from "LevelData.txt" when constructed.
class LevelDataData : public BaseData {
 public:
  LevelDataData();

  int GetEnemyNum(std::string_view row) const;
  float GetEnemyDamage(std::string_view row) const;
  int GetEnemyHP(std::string_view row) const;
  const std::string& GetMap(std::string_view row) const;
};
