#pragma once
#include "engine/scene/Fields.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Base of the widgets a player uses. A widget that is not interactable still catches the
// pointer, so nothing below it reacts either.
class Selectable : public UIBehaviour {
 public:
  bool interactable = true;

  static void Describe(Fields& f) { f("interactable", &Selectable::interactable); }

  // Interactable, active and enabled, and no canvas group above turns interaction off.
  bool IsInteractable() const;
};

}  // namespace engine
