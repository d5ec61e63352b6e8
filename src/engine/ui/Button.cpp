/*
 * Passes a pointer click on to onClick's listeners while the button is interactable.
 */
#include "engine/ui/Button.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(Button)

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
