/*
 * Picks a widget's tint from its interaction state and keeps a shared list of the enabled widgets.
 * Pressed, selected and highlighted are asked of the current event system on each call, so no
 * state is stored here. Enabling adds a widget to the list and disabling removes it, so an
 * override of either has to call the base version.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/StaticState.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<Selectable*>& Enabled() {
  static std::vector<Selectable*>* list = [] {
    auto* made = new std::vector<Selectable*>();
    // The reset empties the list but keeps the object, so references handed out by Enabled() stay
    // valid.
    StaticState::Register([made] { made->clear(); });
    return made;
  }();
  return *list;
}

Color Times(Color tint, float multiplier) {
  // Each channel is capped at 1: 0.96 with a multiplier of 2 gives 1, not 1.92.
  return {std::min(tint.r * multiplier, 1.0f), std::min(tint.g * multiplier, 1.0f),
          std::min(tint.b * multiplier, 1.0f), std::min(tint.a * multiplier, 1.0f)};
}

}  // namespace

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

bool Selectable::IsPressed() const {
  const Ref<EventSystem> events = EventSystem::current();
  return events && events->IsPressing(gameObject());
}

bool Selectable::IsSelected() const {
  const Ref<EventSystem> events = EventSystem::current();
  return events && events->currentSelectedGameObject().get() == &gameObject();
}

bool Selectable::IsHighlighted() const {
  const Ref<EventSystem> events = EventSystem::current();
  return events && events->IsHovering(gameObject());
}

Graphic* Selectable::tintedGraphic() const {
  if (targetGraphic) return targetGraphic.get();
  return rectTransform().graphic();
}

Color Selectable::CurrentTint() const {
  // The first match wins, so a widget both selected and hovered shows the selected colour.
  if (!IsInteractable()) return Times(disabledColor, colorMultiplier);
  if (IsPressed()) return Times(pressedColor, colorMultiplier);
  if (IsSelected()) return Times(selectedColor, colorMultiplier);
  if (IsHighlighted()) return Times(highlightedColor, colorMultiplier);
  return Times(normalColor, colorMultiplier);
}

const std::vector<Selectable*>& Selectable::AllSelectables() { return Enabled(); }

void Selectable::OnEnable() { Enabled().push_back(this); }

void Selectable::OnDisable() {
  auto& list = Enabled();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine
