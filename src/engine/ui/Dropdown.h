#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

struct DropdownOption {
  std::string text;
  std::shared_ptr<Sprite> image;
};

// A choice among options; the caption shows the chosen one. A tap opens or closes the list
// (the renderer draws it); choosing goes through SetValue.
class Dropdown : public Selectable, public PointerClickHandler {
 public:
  std::vector<DropdownOption> options;
  Ref<Text> captionText;
  UIEvent<int> onValueChanged;

  static void Describe(Fields& f) {
    Selectable::Describe(f);
    f("value", &Dropdown::value_);
    f("captionText", &Dropdown::captionText);
  }

  int value() const { return value_; }
  // Clamped to the options; listeners hear of changes only.
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  void RefreshShownValue();
  bool isExpanded() const { return expanded_; }
  void Show();
  void Hide();

  void OnPointerClick(PointerEventData& data) override;

 private:
  int Clamp(int value) const;

  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace engine
