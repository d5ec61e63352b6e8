#pragma once
#include <cstddef>
#include <vector>

namespace engine {

class Component;

// A frame list of components in registration order. Removal leaves a hole so running
// iterations stay valid; Compact() closes the holes between frames.
class ComponentList {
 public:
  explicit ComponentList(int slot) : slot_(slot) {}

  void Add(Component& component);
  void Remove(Component& component);
  void Compact();
  void Clear();

  std::size_t size() const { return items_.size(); }
  Component* operator[](std::size_t i) const { return items_[i]; }

 private:
  std::vector<Component*> items_;
  int slot_;
  bool holes_ = false;
};

}  // namespace engine
