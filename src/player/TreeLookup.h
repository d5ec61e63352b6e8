#pragma once
#include <cstdint>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

// A component found by searching a tree, kept until that tree gains or loses a component or a
// child, or the component found dies: a search made every frame then walks the tree and casts
// only after a change. `tree` is the transform whose version covers all that `find` reads.
template <class T>
class TreeLookup {
 public:
  template <class Find>
  engine::Ref<T> Get(const engine::Transform& tree, Find&& find) {
    if (tree_.get() != &tree || version_ != tree.treeVersion() || (matched_ && !found_)) {
      tree_ = engine::Ref<engine::Transform>(const_cast<engine::Transform&>(tree));
      version_ = tree.treeVersion();
      found_ = find();
      matched_ = static_cast<bool>(found_);
    }
    return found_;
  }

 private:
  engine::Ref<engine::Transform> tree_;
  std::uint64_t version_ = 0;
  engine::Ref<T> found_;
  bool matched_ = false;
};
