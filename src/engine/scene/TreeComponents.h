#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

// The components of one kind in a tree, inactive ones included, as GetComponentsInChildren gives
// them; gathered again only when the tree gains or loses a component or a child.
template <class T>
class TreeComponents {
 public:
  const std::vector<Ref<T>>& Of(const SceneObject& root) {
    Transform& top = const_cast<Transform&>(root.transform());
    if (top_.get() != &top || version_ != top.treeVersion()) {
      top_ = Ref<Transform>(top);
      version_ = top.treeVersion();
      found_ = root.GetComponentsInChildren<T>(true);
    }
    return found_;
  }

 private:
  Ref<Transform> top_;
  std::uint64_t version_ = 0;
  std::vector<Ref<T>> found_;
};

}  // namespace engine
