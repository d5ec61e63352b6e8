#include "engine/scene/ComponentList.h"

#include "engine/scene/Component.h"

namespace engine {

void ComponentList::Add(Component& component) {
  component.slots_[slot_] = static_cast<int>(items_.size());
  items_.push_back(&component);
}

void ComponentList::Remove(Component& component) {
  int& slot = component.slots_[slot_];
  if (slot < 0) return;
  items_[static_cast<std::size_t>(slot)] = nullptr;
  slot = -1;
  holes_ = true;
}

void ComponentList::Compact() {
  if (!holes_) return;
  std::size_t kept = 0;
  for (Component* component : items_) {
    if (!component) continue;
    component->slots_[slot_] = static_cast<int>(kept);
    items_[kept++] = component;
  }
  items_.resize(kept);
  holes_ = false;
}

void ComponentList::Clear() {
  for (Component* component : items_) {
    if (component) component->slots_[slot_] = -1;
  }
  items_.clear();
  holes_ = false;
}

}  // namespace engine
