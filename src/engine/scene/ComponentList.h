#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// A frame list of components in registration order. Removal leaves a hole so running
// iterations stay valid; Compact() closes the holes between frames.
// Each entry carries whether it is due its call, kept beside the pointers: many listed
// components sit disabled or inactive for long stretches, and asking each of them every frame
// cost a cache miss apiece.
class ComponentList {
 public:
  explicit ComponentList(int slot) : slot_(slot) {}

  // Added not due: SetDue says when it is.
  void Add(Component& component);
  void Remove(Component& component);
  void SetDue(const Component& component, bool due);
  void Compact();
  void Clear();

  std::size_t size() const { return items_.size(); }
  Component* operator[](std::size_t i) const { return items_[i]; }
  // False for a hole.
  bool due(std::size_t i) const { return due_[i] != 0; }

 private:
  std::vector<Component*> items_;
  std::vector<std::uint8_t> due_;
  int slot_;
  bool holes_ = false;
};

}  // namespace engine
