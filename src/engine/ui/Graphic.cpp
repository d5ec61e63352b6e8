/*
 * Finds the canvas a graphic belongs to and its final alpha, and notes a widget change when it is
 * switched on or off.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas* Graphic::canvas() const {
  // Starts at the object itself; null when no ancestor has a canvas.
  for (Transform* t = &transform(); t; t = t->parent().get()) {
    const RectTransform* rect = RectTransform::Find(*t);
    if (rect && rect->canvas()) return rect->canvas();
  }
  return nullptr;
}

float Graphic::drawnAlpha() const { return color.a * CanvasGroup::AlphaOf(gameObject()); }

void Graphic::OnEnable() { NoteWidgetChange(); }

void Graphic::OnDisable() { NoteWidgetChange(); }

}  // namespace engine
