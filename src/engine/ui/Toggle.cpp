/*
 * Flips a boolean on click, shows or hides its graphic to match, and notifies listeners on a
 * change.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(Toggle)

void Toggle::SetIsOn(bool value) {
  // Stops a listener that sets the same value again from looping.
  if (value == isOn_) return;
  SetIsOnWithoutNotify(value);
  onValueChanged.Invoke(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  isOn_ = value;
  ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
  if (graphic) graphic->SetEnabled(isOn_);
}

}  // namespace engine
