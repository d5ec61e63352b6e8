#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
ENGINE_ENUM_NAMES(TextAnchor, {{TextAnchor::UpperLeft, "UpperLeft"},
                               {TextAnchor::UpperCenter, "UpperCenter"},
                               {TextAnchor::UpperRight, "UpperRight"},
                               {TextAnchor::MiddleLeft, "MiddleLeft"},
                               {TextAnchor::MiddleCenter, "MiddleCenter"},
                               {TextAnchor::MiddleRight, "MiddleRight"},
                               {TextAnchor::LowerLeft, "LowerLeft"},
                               {TextAnchor::LowerCenter, "LowerCenter"},
                               {TextAnchor::LowerRight, "LowerRight"}})

// A stretch of text drawn in one colour.
struct TextRun {
  std::string text;
  Color color;
};

// A line of text as data; the renderer measures and draws it.
class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  // Colour tags ("<color=#FFD700>gold</color>", "<color=red>") change the colour of what they
  // enclose; without rich text they are shown as written.
  bool richText = true;
  // A key of the language table: when set, the text is the key's text in the player's language,
  // looked up each time the text is enabled.
  std::string languageKey;

  static void Describe(Fields& f) {
    Graphic::Describe(f);
    f("text", &Text::text);
    f("languageKey", &Text::languageKey);
    f("fontSize", &Text::fontSize);
    f("alignment", &Text::alignment);
    f("richText", &Text::richText);
  }

  void SetText(std::string value) { text = std::move(value); }
  // The game's language lookup; without one, keyed texts keep what they hold.
  using Translator = std::function<std::string(std::string_view key)>;
  static void SetTranslator(Translator translate);
  // The text split by colour, tags removed. A tag that does not parse, or a closing tag with
  // nothing open, stays in the text.
  std::vector<TextRun> runs() const;
  static std::vector<TextRun> ParseRuns(const std::string& text, Color base, bool rich);
  // "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name.
  static bool ParseColor(std::string_view value, Color& out);

 protected:
  void OnEnable() override;
};

}  // namespace engine
