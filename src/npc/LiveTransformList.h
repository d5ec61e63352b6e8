#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

// A live view of a list of bodies that another object owns and keeps editing, such as a mode
// manager's camp list: it sees every bot added later, and reads empty once its owner is gone, so a
// holder that outlives the match never reads a freed list.
class LiveTransformList {
 public:
  using List = std::vector<engine::Ref<engine::Transform>>;

  LiveTransformList() = default;
  // `list` lives inside `owner`.
  template <class Owner>
  LiveTransformList(const std::shared_ptr<Owner>& owner, const List& list)
      : owned_(std::shared_ptr<const List>(owner, &list)) {}
  // A list its caller keeps alive for as long as any holder reads it.
  LiveTransformList(const List* list) : fixed_(list) {}

  // The list while it exists, else null; keep the result while reading.
  std::shared_ptr<const List> lock() const {
    if (fixed_) return std::shared_ptr<const List>(std::shared_ptr<const void>(), fixed_);
    return owned_.lock();
  }

 private:
  std::weak_ptr<const List> owned_;
  const List* fixed_ = nullptr;
};
