/*
 * Checks how the interface language is chosen and how a key becomes text in that language. The
 * fixture writes a small Language.txt and steers the device language through the LANG variable,
 * while the store holds the saved choice. A first request settles the language from those two
 * sources, and lookups then read the matching column. The tests therefore prepare table, locale
 * and store before the first call into Language. Other cases cover empty cells, absent rows,
 * columns or files, the log lines that result, and text components that carry a key.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "DataFixture.h"
#include "data/DataError.h"
#include "data/Language.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::SystemLanguage;

// The column names as the table spells them. Simplified Chinese reads the one called plain
// "Chinese", while traditional Chinese has a column of its own.
constexpr const char* kColumns[] = {
    "Chinese", "English", "Japanese", "Korean", "ChineseTraditional", "Spanish", "Portuguese",
    "German",  "Russian", "French",   "Arabic", "Vietnamese",         "Thai"};

// Each cell reads "<row>-<column>", so a test sees which column a text came from.
std::string Row(std::string_view key, bool withThai = true) {
  // For the key Team this yields "[Team]", then "Chinese=Team-Chinese", "English=Team-English" and
  // so on, one cell a line. Without Thai the cell is left out altogether, which is a different
  // case from a cell that is present but empty.
  std::string text = "[" + std::string(key) + "]\n";
  for (const char* column : kColumns)
    if (withThai || std::string_view(column) != "Thai")
      text += std::string(column) + "=" + std::string(key) + "-" + column + "\n";
  return text;
}

// The device language comes from the locale in LANG.
class LanguageLookup : public DataFixture {
 protected:
  // LANG belongs to the whole process and would outlive the test, so its value is saved before any
  // test changes it. The Mission row has an empty English cell and a filled Chinese one, for the
  // test of empty cells.
  void SetUp() override {
    DataFixture::SetUp();
    if (const char* old = std::getenv("LANG")) oldLang_ = old;
    WriteTable("Language.txt", Row("Team") + Row("Home") + "[Mission]\nEnglish=\nChinese=任务\n");
  }
  // A variable that was not set at the start has to be removed again, since setting it to an empty
  // string would leave a different environment behind.
  void TearDown() override {
    if (oldLang_)
      setenv("LANG", oldLang_->c_str(), 1);
    else
      unsetenv("LANG");
    DataFixture::TearDown();
  }
  static void SetDevice(const char* locale) { setenv("LANG", locale, 1); }

 private:
  // Empty when LANG was not set at all, which is kept apart from LANG being set to an empty text.
  std::optional<std::string> oldLang_;
};

// One start situation and its outcome. Without a value in `stored` nothing is written to the
// store, so the device locale decides; `storedAfter` is what the store must hold once the choice
// is settled.
struct ChoiceCase {
  std::string name;
  const char* deviceLocale;
  std::optional<std::string> stored;
  SystemLanguage expected;
  std::string storedAfter;
  std::string teamText;
};

class LanguageChoice : public LanguageLookup, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageChoice, SettlesOnStoredThenDeviceLanguageAndReadsItsColumn) {
  SetDevice(GetParam().deviceLocale);
  if (GetParam().stored) store().SetString("MySystemLanguage", *GetParam().stored);
  // This first request settles the choice and saves it, so the store can only be checked after it.
  EXPECT_EQ(Language::MySystemLanguage(), GetParam().expected);
  EXPECT_EQ(store().GetString("MySystemLanguage"), GetParam().storedAfter);
  EXPECT_EQ(Language::GetLanguage(LanguageKey::Team), GetParam().teamText);
}

// An unsupported device language and an unsupported stored one end differently. An Italian device
// settles on English and stores "English", whereas a stored "Italian" stays the chosen language
// and only its texts come from the English column. A stored word that names no language is
// replaced by the device's language.
INSTANTIATE_TEST_SUITE_P(
    Fallbacks, LanguageChoice,
    ::testing::Values(
        ChoiceCase{"ItalianDeviceReadsEnglish",
                   "it_IT.UTF-8",
                   {},
                   SystemLanguage::English,
                   "English",
                   "Team-English"},
        ChoiceCase{"SimplifiedChineseReadsChineseColumn",
                   "zh_CN.UTF-8",
                   {},
                   SystemLanguage::ChineseSimplified,
                   "ChineseSimplified",
                   "Team-Chinese"},
        ChoiceCase{"TraditionalChineseDevice",
                   "zh_TW.UTF-8",
                   {},
                   SystemLanguage::ChineseTraditional,
                   "ChineseTraditional",
                   "Team-ChineseTraditional"},
        ChoiceCase{"GenericChineseReadsEnglish",
                   "zh",
                   {},
                   SystemLanguage::English,
                   "English",
                   "Team-English"},
        ChoiceCase{"UnknownDeviceReadsEnglish",
                   "C",
                   {},
                   SystemLanguage::English,
                   "English",
                   "Team-English"},
        ChoiceCase{
            "FrenchDevice", "fr_FR.UTF-8", {}, SystemLanguage::French, "French", "Team-French"},
        ChoiceCase{"StoredChoiceWinsOverDevice", "de_DE.UTF-8", "ChineseTraditional",
                   SystemLanguage::ChineseTraditional, "ChineseTraditional",
                   "Team-ChineseTraditional"},
        ChoiceCase{"StoredLanguageWithoutColumnReadsEnglish", "de_DE.UTF-8", "Italian",
                   SystemLanguage::Italian, "Italian", "Team-English"},
        ChoiceCase{"StoredTextNamingNoLanguageCountsAsNoChoice", "de_DE.UTF-8", "Klingon",
                   SystemLanguage::German, "German", "Team-German"}),
    [](const auto& info) { return info.param.name; });

TEST_F(LanguageLookup, ChoiceIsSettledOnceAndOnlyTheSetterChangesIt) {
  SetDevice("ja_JP.UTF-8");
  EXPECT_EQ(Language::MySystemLanguage(), SystemLanguage::Japanese);
  // Neither a new value written straight to the store nor a new locale reaches a choice already
  // made, so the next lookup still reads Japanese.
  store().SetString("MySystemLanguage", "Korean");
  SetDevice("ru_RU.UTF-8");
  EXPECT_EQ(Language::GetLanguage(LanguageKey::Home), "Home-Japanese");

  // The setter changes the current choice and the store together. Italian has no column, so its
  // text is the English one.
  Language::SetMySystemLanguage(SystemLanguage::Italian);
  EXPECT_EQ(store().GetString("MySystemLanguage"), "Italian");
  EXPECT_EQ(Language::GetLanguage(LanguageKey::Home), "Home-English");
}

TEST_F(LanguageLookup, EmptyCellShowsTheKeyNameWithoutError) {
  Language::SetMySystemLanguage(SystemLanguage::English);
  // An empty cell counts as not translated yet: the key's name is shown and nothing is logged. An
  // absent row or column logs an error, as MissingText checks.
  EXPECT_EQ(Language::GetLanguage(LanguageKey::Mission), "Mission");
  EXPECT_TRUE(log().lines().empty());
  Language::SetMySystemLanguage(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(Language::GetLanguage(LanguageKey::Mission), "任务");
}

struct MissingCase {
  std::string name;
  SystemLanguage language;
  LanguageKey key;
};

class MissingText : public LanguageLookup, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingText, LogsTheErrorLineAndShowsTheKeyName) {
  // Replaces the fixture's table before the first lookup. Only the Team row remains and it has no
  // Thai cell, so NoThanks fails for want of a row and Team in Thai for want of a column.
  WriteTable("Language.txt", Row("Team", false));
  Language::SetMySystemLanguage(GetParam().language);
  const std::string keyName(engine::EnumNames<LanguageKey>::Name(GetParam().key));
  const std::string languageName(engine::EnumNames<SystemLanguage>::Name(GetParam().language));
  EXPECT_EQ(Language::GetLanguage(GetParam().key), keyName);
  ASSERT_EQ(log().lines().size(), 1u);
  const auto& line = log().lines().front();
  EXPECT_EQ(line.level, engine::LogLevel::Error);
  // Only the start and the closing bracket of the line are compared, which leaves the wording of
  // the reason between them free.
  const std::string prefix = "语言" + languageName + "的键值" + keyName + "不存在(错误：";
  EXPECT_EQ(line.text.substr(0, prefix.size()), prefix) << line.text;
  EXPECT_TRUE(line.text.ends_with(")")) << line.text;
}

INSTANTIATE_TEST_SUITE_P(
    Errors, MissingText,
    ::testing::Values(MissingCase{"KeyWithoutRow", SystemLanguage::English, LanguageKey::NoThanks},
                      MissingCase{"TableWithoutColumn", SystemLanguage::Thai, LanguageKey::Team}),
    [](const auto& info) { return info.param.name; });

TEST_F(LanguageLookup, TableIsReadOnceAtFirstLookup) {
  Language::SetMySystemLanguage(SystemLanguage::English);
  EXPECT_EQ(Language::GetLanguage(LanguageKey::Team), "Team-English");
  // The file changes on disk after the first lookup, yet the text stays the same because the rows
  // already read go on being used.
  WriteTable("Language.txt", "[Team]\nEnglish=changed\n");
  EXPECT_EQ(Language::GetLanguage(LanguageKey::Team), "Team-English");
}

TEST_F(LanguageLookup, MissingLanguageTableIsAnErrorNotAScreenOfKeyNames) {
  // The fixture wrote the table in SetUp and nothing has looked up a text so far, so the removal
  // is noticed at the first lookup.
  std::filesystem::remove(datasDir() / "Language.txt");
  Language::SetMySystemLanguage(SystemLanguage::English);
  EXPECT_THROW(Language::GetLanguage(LanguageKey::Team), DataError);
}

// Panel texts name their key; the interface shows it in the chosen language, also after the
// runtime was reset for this test, and shows an unknown key as written.
TEST_F(LanguageLookup, InterfaceTextsShowTheirKeyInTheChosenLanguage) {
  Language::SetMySystemLanguage(SystemLanguage::Spanish);
  // The object is inactive while its components are added and the key is set, so the text
  // component already has its key when activation makes it look up the text.
  const auto label = [](const std::string& key) {
    const auto object = engine::SceneObject::Create("Label");
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>();
    engine::Text& text = *object->AddComponent<engine::Text>();
    text.languageKey = key;
    object->SetActive(true);
    return text.text;
  };
  EXPECT_EQ(label("Home"), "Home-Spanish");
  EXPECT_TRUE(log().lines().empty());
  // A name that is no key at all takes another path than a key without a row: the text stays as
  // written and the log line has its own wording.
  EXPECT_EQ(label("NoSuchKey"), "NoSuchKey");
  ASSERT_EQ(log().lines().size(), 1u);
  EXPECT_EQ(log().lines().front().text, "no language key NoSuchKey");
}

TEST(LanguageKeys, EveryNameParsesBackToItsKey) {
  const auto& table = engine::EnumNames<LanguageKey>::table();
  // Fixes the number of keys, so adding or removing one means changing this figure too.
  EXPECT_EQ(table.size(), 159u);
  for (const auto& [key, name] : table) EXPECT_EQ(engine::EnumNames<LanguageKey>::Parse(name), key);
  EXPECT_EQ(engine::EnumNames<LanguageKey>::Name(LanguageKey::MissionUnlock), "MissionUnlock");
  EXPECT_EQ(engine::EnumNames<LanguageKey>::Parse("min"), LanguageKey::min);
}

}  // namespace
