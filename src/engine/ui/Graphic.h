#pragma once
#include "engine/core/Color.h"
#include "engine/scene/Fields.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;

// Something drawn on a canvas: it has a colour and may take pointers.
class Graphic : public UIBehaviour {
 public:
  Color color = Color::white();
  // False: pointers pass through to what lies below.
  bool raycastTarget = true;

  static void Describe(Fields& f) {
    f("color", &Graphic::color);
    f("raycastTarget", &Graphic::raycastTarget);
  }

  // The nearest canvas above (or on) this object.
  Canvas* canvas() const;
  // Colour alpha times the alphas of the canvas groups above.
  float drawnAlpha() const;

 protected:
  // Kept canvas walks list only the graphics switched on.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
