#pragma once
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// An editable line of text. A tap starts editing; typed text arrives through AppendInput (the
// window feeds it); ending the edit tells the end-of-edit listeners the final text.
class InputField : public Selectable, public PointerClickHandler {
 public:
  // 0: no limit; counted in UTF-8 code points.
  int characterLimit = 0;
  Ref<Text> textComponent;
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

  static void Describe(Fields& f) {
    Selectable::Describe(f);
    f("text", &InputField::text_);
    f("characterLimit", &InputField::characterLimit);
    f("textComponent", &InputField::textComponent);
  }

  const std::string& text() const { return text_; }
  void SetText(std::string value);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  // Ends an edit in progress and reports it.
  void DeactivateInputField();
  // Typed text while focused; "\b" removes the last character.
  void AppendInput(const std::string& typed);

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnDisable() override { DeactivateInputField(); }

 private:
  void Show();

  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
