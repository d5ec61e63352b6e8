/*
 * Loads the level table on construction and reads its cells by row key; enemy damage may be
 * fractional, while enemy count and HP are whole numbers.
 */
#include "data/tables/LevelDataData.h"

LevelDataData::LevelDataData() { InitData("LevelData.txt"); }

int LevelDataData::GetEnemyNum(std::string_view row) const { return CellInt(row, "EnemyNum"); }

float LevelDataData::GetEnemyDamage(std::string_view row) const {
  return CellFloat(row, "EnemyDamage");
}

int LevelDataData::GetEnemyHP(std::string_view row) const { return CellInt(row, "EnemyHP"); }

const std::string& LevelDataData::GetMap(std::string_view row) const {
  return CellText(row, "Map");
}
