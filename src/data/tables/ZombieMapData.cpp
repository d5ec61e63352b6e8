/*
 * Loads the zombie map table on construction and reads map id, name and unlock level by row key.
 */
#include "data/tables/ZombieMapData.h"

ZombieMapData::ZombieMapData() { InitData("ZombieMap.txt"); }

int ZombieMapData::GetMapId(std::string_view row) const { return CellIdPlusOne(row, "MapId"); }

const std::string& ZombieMapData::GetMapName(std::string_view row) const {
  return CellText(row, "MapName");
}

int ZombieMapData::GetMapUnlockLevel(std::string_view row) const {
  return CellInt(row, "MapUnlockLevel");
}
