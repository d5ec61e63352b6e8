/*
 * Holds the column lookups for ranked maps, whichever file the derived table named when it was
 * constructed. The column names are fixed here, so the files behind the derived tables must share
 * them.
 */
#include "data/tables/RankedMapData.h"

// The id has its own conversion, CellIdPlusOne; the other numbers are plain CellInt reads.
int RankedMapData::GetMapId(std::string_view row) const { return CellIdPlusOne(row, "MapId"); }

const std::string& RankedMapData::GetMapName(std::string_view row) const {
  return CellText(row, "MapName");
}

const std::string& RankedMapData::GetMVPReward(std::string_view row) const {
  return CellText(row, "MVPReward");
}

int RankedMapData::GetMapUnlockLevel(std::string_view row) const {
  return CellInt(row, "MapUnlockLevel");
}

int RankedMapData::GetWinAddTrophy(std::string_view row) const {
  return CellInt(row, "WinAddTrophy");
}

int RankedMapData::GetLostSubtractTrophy(std::string_view row) const {
  return CellInt(row, "LostSubtractTrophy");
}

int RankedMapData::GetChapterMaxTrophy(std::string_view row) const {
  return CellInt(row, "ChapterMaxTrophy");
}

int RankedMapData::GetEnterFee(std::string_view row) const { return CellInt(row, "EnterFee"); }
