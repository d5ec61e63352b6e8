/*
 * Loads the opponent-name table on construction; the four getters return text cells by row key,
 * with the country name in separate Chinese and English columns.
 */
#include "data/tables/PVPNameData.h"

PVPNameData::PVPNameData() { InitData("PVPName.txt"); }

const std::string& PVPNameData::GetCountryNameCN(std::string_view row) const {
  return CellText(row, "CountryNameCN");
}

const std::string& PVPNameData::GetCountryNameEN(std::string_view row) const {
  return CellText(row, "CountryNameEN");
}

const std::string& PVPNameData::GetFlags(std::string_view row) const {
  return CellText(row, "Flags");
}

const std::string& PVPNameData::GetName(std::string_view row) const {
  return CellText(row, "Name");
}
