/*
 * Loads the text table in the constructor and offers one getter per language column. A getter
 * hands its row key and a fixed column name to CellText and passes on the reference it gets back,
 * so no string is copied here. The getters do not fall back from one language to another: picking
 * the language is up to the caller. A new language needs a column in the file, a getter here and
 * its declaration in the header.
 */
#include "data/tables/LanguageData.h"

LanguageData::LanguageData() { InitData("Language.txt"); }

const std::string& LanguageData::GetChinese(std::string_view row) const {
  return CellText(row, "Chinese");
}

const std::string& LanguageData::GetEnglish(std::string_view row) const {
  return CellText(row, "English");
}

const std::string& LanguageData::GetJapanese(std::string_view row) const {
  return CellText(row, "Japanese");
}

const std::string& LanguageData::GetKorean(std::string_view row) const {
  return CellText(row, "Korean");
}

const std::string& LanguageData::GetChineseTraditional(std::string_view row) const {
  return CellText(row, "ChineseTraditional");
}

const std::string& LanguageData::GetSpanish(std::string_view row) const {
  return CellText(row, "Spanish");
}

const std::string& LanguageData::GetPortuguese(std::string_view row) const {
  return CellText(row, "Portuguese");
}

const std::string& LanguageData::GetGerman(std::string_view row) const {
  return CellText(row, "German");
}

const std::string& LanguageData::GetRussian(std::string_view row) const {
  return CellText(row, "Russian");
}

const std::string& LanguageData::GetFrench(std::string_view row) const {
  return CellText(row, "French");
}

const std::string& LanguageData::GetArabic(std::string_view row) const {
  return CellText(row, "Arabic");
}

const std::string& LanguageData::GetVietnamese(std::string_view row) const {
  return CellText(row, "Vietnamese");
}

const std::string& LanguageData::GetThai(std::string_view row) const {
  return CellText(row, "Thai");
}
