/*
 * Gives per-language lookups over one shared set of row keys: the key used with one getter yields
 * the same text in another language from the next. The getters return references, not copies, so a
 * caller that wants to keep a text longer than the table lives must copy it.
 */
#pragma once
#include <string>
#include <string_view>

#include "data/BaseData.h"

// The interface texts; rows are named by text key, one column per language. Read from
// "Language.txt" when constructed.
class LanguageData : public BaseData {
 public:
  LanguageData();

  const std::string& GetChinese(std::string_view row) const;
  const std::string& GetEnglish(std::string_view row) const;
  const std::string& GetJapanese(std::string_view row) const;
  const std::string& GetKorean(std::string_view row) const;
  const std::string& GetChineseTraditional(std::string_view row) const;
  const std::string& GetSpanish(std::string_view row) const;
  const std::string& GetPortuguese(std::string_view row) const;
  const std::string& GetGerman(std::string_view row) const;
  const std::string& GetRussian(std::string_view row) const;
  const std::string& GetFrench(std::string_view row) const;
  const std::string& GetArabic(std::string_view row) const;
  const std::string& GetVietnamese(std::string_view row) const;
  const std::string& GetThai(std::string_view row) const;
};
