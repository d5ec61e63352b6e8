#pragma once
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

// Base of every interface component: it lives on an object with a RectTransform (added when
// missing) and makes itself known to it. Subclasses that override Awake or OnDestroy call these.
class UIBehaviour : public Component {
 public:
  RectTransform& rectTransform() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Tells the rectangle the object carries now, if any, that its widgets changed: the kept one
  // may have been destroyed on its own.
  void NoteWidgetChange() const;

 private:
  RectTransform* rect_ = nullptr;
};

}  // namespace engine
