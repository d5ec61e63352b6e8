// What the interface learns of the game's texts when the library loads: a text that names a
// language key shows the key's text in the player's language.
#include <optional>
#include <string>
#include <string_view>

#include "data/Language.h"
#include "data/LanguageKey.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/ui/Text.h"

namespace {

std::string Translate(std::string_view key) {
  const std::optional<LanguageKey> parsed = engine::EnumNames<LanguageKey>::Parse(key);
  if (!parsed) {
    engine::Log::Error("no language key " + std::string(key));
    return std::string(key);
  }
  return Language::GetLanguage(*parsed);
}

const bool kTranslatorSet = [] {
  engine::Text::SetTranslator(Translate);
  // A clean runtime clears the interface's hooks; the game's texts stay the game's. Registered
  // after the interface's own reset, so this one runs second.
  engine::StaticState::Register([] { engine::Text::SetTranslator(Translate); });
  return true;
}();

}  // namespace
