/*
 * Reads the battle-royale map table by row key, with the map name and MVP reward as text and the
 * unlock level, trophies and fee as whole numbers.
 */
#include "data/tables/VORXMapData.h"

VORXMapData::VORXMapData() { InitData("VORXMap.txt"); }

// The map id is converted by CellIdPlusOne, so do not swap in CellInt as for the other numbers.
int VORXMapData::GetMapId(std::string_view row) const { return CellIdPlusOne(row, "MapId"); }

const std::string& VORXMapData::GetMapName(std::string_view row) const {
  return CellText(row, "MapName");
}

const std::string& VORXMapData::GetMVPReward(std::string_view row) const {
  return CellText(row, "MVPReward");
}

int VORXMapData::GetMapUnlockLevel(std::string_view row) const {
  return CellInt(row, "MapUnlockLevel");
}

int VORXMapData::GetWinAddTrophy(std::string_view row) const {
  return CellInt(row, "WinAddTrophy");
}

int VORXMapData::GetLostSubtractTrophy(std::string_view row) const {
  return CellInt(row, "LostSubtractTrophy");
}

int VORXMapData::GetChapterMaxTrophy(std::string_view row) const {
  return CellInt(row, "ChapterMaxTrophy");
}

int VORXMapData::GetEnterFee(std::string_view row) const { return CellInt(row, "EnterFee"); }
