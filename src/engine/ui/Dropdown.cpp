#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(Dropdown)

int Dropdown::Clamp(int v) const {
  if (options.empty()) return 0;
  return std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int v) {
  const int clamped = Clamp(v);
  if (clamped == value_) {
    RefreshShownValue();
    return;
  }
  SetValueWithoutNotify(clamped);
  onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int v) {
  value_ = Clamp(v);
  expanded_ = false;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) options.push_back({text, nullptr});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (!captionText) return;
  captionText->text = options.empty() ? std::string() : options[Clamp(value_)].text;
}

void Dropdown::Show() {
  if (IsInteractable()) expanded_ = true;
}

void Dropdown::Hide() { expanded_ = false; }

void Dropdown::OnPointerClick(PointerEventData&) {
  if (expanded_) {
    Hide();
  } else {
    Show();
  }
}

}  // namespace engine
