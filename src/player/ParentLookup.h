#pragma once
#include <cstdint>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

// A component found by searching up from a transform active in the hierarchy, kept while the same
// transform asks and the tree under the transform the component is on is unchanged: a nearer
// match on the way up, or the asker moving away, changes that tree. A miss is searched again,
// since a match could appear above any tree known here.
template <class T>
class ParentLookup {
 public:
  template <class Find>
  engine::Ref<T> Get(const engine::Transform& asker, Find&& find) {
    if (asker_.get() == &asker && found_ && version_ == found_->transform().treeVersion())
      return found_;
    asker_ = engine::Ref<engine::Transform>(const_cast<engine::Transform&>(asker));
    found_ = find();
    version_ = found_ ? found_->transform().treeVersion() : 0;
    return found_;
  }

 private:
  engine::Ref<engine::Transform> asker_;
  engine::Ref<T> found_;
  std::uint64_t version_ = 0;
};
