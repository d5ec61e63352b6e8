/*
 * Reads the team-match map table cell by cell: a getter pairs the caller's row key with one fixed
 * column name and leaves finding and converting the cell to the Cell helpers.
 */
#include "data/tables/PVPMapData.h"

PVPMapData::PVPMapData() { InitData("PVPMap.txt"); }

// Goes through CellIdPlusOne, unlike the other whole-number columns, which use CellInt.
int PVPMapData::GetMapId(std::string_view row) const { return CellIdPlusOne(row, "MapId"); }

const std::string& PVPMapData::GetMapName(std::string_view row) const {
  return CellText(row, "MapName");
}

const std::string& PVPMapData::GetMVPReward(std::string_view row) const {
  return CellText(row, "MVPReward");
}

int PVPMapData::GetMapUnlockLevel(std::string_view row) const {
  return CellInt(row, "MapUnlockLevel");
}

int PVPMapData::GetWinAddTrophy(std::string_view row) const { return CellInt(row, "WinAddTrophy"); }

int PVPMapData::GetLostSubtractTrophy(std::string_view row) const {
  return CellInt(row, "LostSubtractTrophy");
}

int PVPMapData::GetChapterMaxTrophy(std::string_view row) const {
  return CellInt(row, "ChapterMaxTrophy");
}

int PVPMapData::GetEnterFee(std::string_view row) const { return CellInt(row, "EnterFee"); }
