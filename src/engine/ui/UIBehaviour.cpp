/*
 * Ties an interface component to its object's RectTransform, attaching in Awake and detaching in
 * OnDestroy.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& UIBehaviour::rectTransform() const {
  // Empty before Awake and after OnDestroy, when the lookup goes through the object instead.
  if (rect_) return *rect_;
  return RectTransform::Of(gameObject());
}

void UIBehaviour::NoteWidgetChange() const {
  if (RectTransform* rect = RectTransform::Find(transform())) rect->NoteWidgetChange();
}

void UIBehaviour::Awake() {
  rect_ = &RectTransform::Of(gameObject());
  rect_->Attach(*this);
}

void UIBehaviour::OnDestroy() {
  if (RectTransform* rect = RectTransform::Find(transform())) rect->Detach(*this);
  rect_ = nullptr;
}

}  // namespace engine
