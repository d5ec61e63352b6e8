#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// An editable line of text. A tap starts editing; typed text arrives through AppendInput (the
// window feeds it); ending the edit tells the end-of-edit listeners the final text. While it is
// edited a caret blinks after the text, shown at once after each key. A finger going down
// anywhere else ends the edit, as does the window's Return key.
class InputField : public Selectable, public PointerClickHandler {
 public:
  // 0: no limit; counted in UTF-8 code points.
  int characterLimit = 0;
  Ref<Text> textComponent;
  float caretBlinkRate = 0.85f;  // blinks a second
  float caretWidth = 2.0f;       // in the text's units
  Color caretColor{0.2f, 0.2f, 0.2f, 1.0f};
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

  static void Describe(Fields& f) {
    Selectable::Describe(f);
    f("text", &InputField::text_);
    f("characterLimit", &InputField::characterLimit);
    f("textComponent", &InputField::textComponent);
    f("caretBlinkRate", &InputField::caretBlinkRate);
    f("caretWidth", &InputField::caretWidth);
    f("caretColor", &InputField::caretColor);
  }

  const std::string& text() const { return text_; }
  void SetText(std::string value);
  bool isFocused() const { return focused_; }
  // Focused and in the lit half of its blink (real time, so it blinks in a paused game too).
  bool caretVisible() const;
  // The field being edited, if any: typed keys go to it instead of the game.
  static InputField* Focused();
  void ActivateInputField();
  // Ends an edit in progress and reports it.
  void DeactivateInputField();
  // Typed text while focused; "\b" removes the last character.
  void AppendInput(const std::string& typed);

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void Update() override;
  void OnDisable() override {
    DeactivateInputField();
    Selectable::OnDisable();
  }

 private:
  void Show();

  std::string text_;
  bool focused_ = false;
  float caretStart_ = 0.0f;
};

}  // namespace engine
