/*
 * Finds interface texts by key and language. GetLanguage uses the key's enumerator name as the
 * table row and ColumnOf the chosen language as the column. The table and the choice sit in one
 * LanguageState, filled at first use and emptied by the reset registered with StaticState. The
 * choice is also written to the key-value store, where MySystemLanguage looks for it again after a
 * reset.
 */
#include "data/Language.h"

#include <memory>
#include <optional>

#include "data/DataError.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/platform/Application.h"
#include "engine/store/KeyValueStore.h"

namespace {

using engine::SystemLanguage;

// An empty member means "not loaded yet", so a fresh LanguageState is all a reset needs.
struct LanguageState {
  std::unique_ptr<LanguageData> table;
  std::optional<SystemLanguage> chosen;
};

// The static initializer registers the reset once, at the first call. A reset destroys the table,
// so a reference obtained from LanguageData() must not be kept across one.
LanguageState& State() {
  static LanguageState state;
  static const bool registered = [] {
    engine::StaticState::Register([] { state = LanguageState{}; });
    return true;
  }();
  (void)registered;
  return state;
}

// The device languages that keep their own texts; every other one reads English.
SystemLanguage FromDevice(SystemLanguage device) {
  switch (device) {
    case SystemLanguage::Arabic:
    case SystemLanguage::French:
    case SystemLanguage::German:
    case SystemLanguage::Japanese:
    case SystemLanguage::Korean:
    case SystemLanguage::Portuguese:
    case SystemLanguage::Russian:
    case SystemLanguage::Spanish:
    case SystemLanguage::Thai:
    case SystemLanguage::Vietnamese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
      return device;
    default:
      return SystemLanguage::English;
  }
}

// Replaces the first occurrence only; a text without the placeholder comes back unchanged.
std::string Replace(std::string text, std::string_view placeholder, std::string_view value) {
  const std::size_t at = text.find(placeholder);
  if (at != std::string::npos) text.replace(at, placeholder.size(), value);
  return text;
}

}  // namespace

std::string_view Language::ColumnOf(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Arabic:
      return "Arabic";
    case SystemLanguage::French:
      return "French";
    case SystemLanguage::German:
      return "German";
    case SystemLanguage::Japanese:
      return "Japanese";
    case SystemLanguage::Korean:
      return "Korean";
    case SystemLanguage::Portuguese:
      return "Portuguese";
    case SystemLanguage::Russian:
      return "Russian";
    case SystemLanguage::Spanish:
      return "Spanish";
    case SystemLanguage::Thai:
      return "Thai";
    case SystemLanguage::Vietnamese:
      return "Vietnamese";
    case SystemLanguage::ChineseSimplified:
      // This column's name differs from the enumerator's, so EnumNames could not supply the column
      // names.
      return "Chinese";
    case SystemLanguage::ChineseTraditional:
      return "ChineseTraditional";
    default:
      return "English";
  }
}

SystemLanguage Language::MySystemLanguage() {
  LanguageState& state = State();
  // The choice in memory wins, then the stored one, then the device's language; the store is not
  // read again once a choice is held.
  if (state.chosen) return *state.chosen;
  engine::KeyValueStore& store = engine::KeyValueStore::Current();
  if (store.HasKey(LanguageKey)) {
    // Only the game writes this key; a text that names no language counts as no choice.
    if (auto stored = engine::EnumNames<SystemLanguage>::Parse(store.GetString(LanguageKey))) {
      state.chosen = *stored;
      return *stored;
    }
  }
  // This also fills state.chosen, which the return below dereferences, and overwrites a stored
  // text that could not be parsed.
  SetMySystemLanguage(FromDevice(engine::Application::systemLanguage()));
  return *state.chosen;
}

void Language::SetMySystemLanguage(SystemLanguage language) {
  State().chosen = language;
  engine::KeyValueStore::Current().SetString(LanguageKey,
                                             engine::EnumNames<SystemLanguage>::Name(language));
}

::LanguageData& Language::LanguageData() {
  LanguageState& state = State();
  // If the constructor throws, the pointer stays empty and the next call tries to load again.
  if (!state.table) state.table = std::make_unique<::LanguageData>();
  return *state.table;
}

std::string Language::GetLanguage(::LanguageKey key) {
  const std::string_view name = engine::EnumNames<::LanguageKey>::Name(key);
  // Called before the try block, so a failure to load the table reaches the caller; only a
  // DataError from the cell lookup falls back to the key's name.
  const ::LanguageData& table = LanguageData();
  const SystemLanguage language = MySystemLanguage();
  try {
    const std::string& text = table.CellText(name, ColumnOf(language));
    return text.empty() ? std::string(name) : text;
  } catch (const DataError& error) {
    std::string line = "语言{0}的键值{1}不存在(错误：{2})";
    line = Replace(std::move(line), "{0}", engine::EnumNames<SystemLanguage>::Name(language));
    line = Replace(std::move(line), "{1}", name);
    // The error's text goes in last, so braces inside it are not mistaken for one of the
    // placeholders.
    line = Replace(std::move(line), "{2}", error.what());
    engine::Log::Error(line);
    return std::string(name);
  }
}
