#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Base of the widgets a player uses. A widget that is not interactable still catches the
// pointer, so nothing below it reacts either. Its target graphic (the graphic on its own object
// when none is set) is drawn tinted by its state: disabled when it cannot be used, else pressed
// while a finger holds it, selected after the last press went down on it, highlighted while the
// mouse rests over it, else normal.
class Selectable : public UIBehaviour {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::white();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;

  static void Describe(Fields& f) {
    f("interactable", &Selectable::interactable);
    f("targetGraphic", &Selectable::targetGraphic);
    f("normalColor", &Selectable::normalColor);
    f("highlightedColor", &Selectable::highlightedColor);
    f("pressedColor", &Selectable::pressedColor);
    f("selectedColor", &Selectable::selectedColor);
    f("disabledColor", &Selectable::disabledColor);
    f("colorMultiplier", &Selectable::colorMultiplier);
  }

  // Interactable, active and enabled, and no canvas group above turns interaction off.
  bool IsInteractable() const;
  // A finger went down on it and still holds it.
  bool IsPressed() const;
  bool IsSelected() const;
  bool IsHighlighted() const;
  // The graphic its state tints: the target graphic, else the one on its own object.
  Graphic* tintedGraphic() const;
  // The colour its tinted graphic is multiplied by now.
  Color CurrentTint() const;

  // The enabled selectables, in the order they were enabled.
  static const std::vector<Selectable*>& AllSelectables();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
