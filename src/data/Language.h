#pragma once
#include <string>
#include <string_view>

#include "data/LanguageKey.h"
#include "data/tables/LanguageData.h"
#include "engine/platform/SystemLanguage.h"

// Interface texts in the player's chosen language.
class Language {
 public:
  // The store key of the chosen language's name.
  static constexpr std::string_view LanguageKey = "MySystemLanguage";

  // The key's text in the chosen language's column; the key's name when the text is empty, or,
  // with an error line, when the row or the column is missing.
  static std::string GetLanguage(::LanguageKey key);

  // Settled at the first read: the stored choice, else the device's language (stored).
  static engine::SystemLanguage MySystemLanguage();
  // Any language is accepted and stored at once; one without a column reads English.
  static void SetMySystemLanguage(engine::SystemLanguage language);

  // Read from "Language.txt" at first use.
  static ::LanguageData& LanguageData();

  // The column of "Language.txt" that a language reads.
  static std::string_view ColumnOf(engine::SystemLanguage language);
};
