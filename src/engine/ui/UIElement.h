#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

// Base of the element binders that hold the widget references of one repeated card; the
// references come from the card's template and the panel fills and binds them.
class UIElement : public Component {
 public:
  virtual std::string ComponentName() const = 0;
  // Sets every widget reference to nothing.
  virtual void Clear() = 0;

  template <class T>
  Ref<T> FindWidget(std::string_view path) const {
    const Ref<Transform> child = transform().Find(path);
    return child ? child->gameObject().GetComponent<T>() : Ref<T>();
  }

 protected:
  // When the card's object wakes and when it is destroyed.
  virtual void OnCreate() {}
  virtual void OnRelease() {}

  void Awake() override { OnCreate(); }
  void OnDestroy() override { OnRelease(); }
};

}  // namespace engine
