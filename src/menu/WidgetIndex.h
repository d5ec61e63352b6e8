#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace QM01 {

// The widgets of a menu panel by their names, read once when the panel is made. Breadth first,
// so a name repeated inside a card resolves to the shallowest widget.
class WidgetIndex {
 public:
  void Build(engine::Transform& root);

  engine::Ref<engine::Transform> Find(std::string_view name) const;
  template <class T>
  engine::Ref<T> Get(std::string_view name) const {
    const engine::Ref<engine::Transform> t = Find(name);
    return t ? t->gameObject().GetComponent<T>() : engine::Ref<T>();
  }
  void Show(std::string_view name, bool shown) const;
  bool Shown(std::string_view name) const;
  void SetText(std::string_view name, const std::string& text) const;
  // The widget's child "ImgSelected" shown or hidden.
  void ShowSelected(std::string_view name, bool shown) const;

 private:
  std::unordered_map<std::string, engine::Ref<engine::Transform>> widgets_;
};

}  // namespace QM01
