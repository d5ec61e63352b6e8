#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

// A window's widgets by name, so its code names a widget the way its layout does and not by its
// path. Names used inside repeated cards resolve to the shallowest widget of that name.
class WidgetIndex {
 public:
  void Build(engine::Transform& root);

  // Empty when there is no such widget.
  engine::Ref<engine::Transform> Find(std::string_view name) const;
  template <class T>
  engine::Ref<T> Get(std::string_view name) const {
    const engine::Ref<engine::Transform> t = Find(name);
    return t ? t->gameObject().GetComponent<T>() : engine::Ref<T>();
  }

  void Show(std::string_view name, bool shown) const;
  bool Shown(std::string_view name) const;
  void SetText(std::string_view name, const std::string& text) const;
  // The sprite at a resource path; a missing sprite keeps the image as it is.
  void ShowImage(std::string_view name, const std::string& path) const;
  // The widget's child "ImgSelected" shown or hidden.
  void ShowSelected(std::string_view name, bool shown) const;

 private:
  // Lets a look-up hash the asked name in place: the HUD asks for widgets by name every frame.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>{}(name);
    }
  };

  std::unordered_map<std::string, engine::Ref<engine::Transform>, NameHash, std::equal_to<>>
      widgets_;
};
