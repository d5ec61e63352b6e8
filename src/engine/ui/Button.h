#pragma once
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Runs its click listeners when tapped while interactable.
class Button : public Selectable, public PointerClickHandler {
 public:
  UIEvent<> onClick;

  static void Describe(Fields& f) { Selectable::Describe(f); }

  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
