/*
 * Keeps items_ and due_ the same length, index for index. Each component stores its own index in
 * slots_[slot_], so Remove and SetDue need no search. Compact moves entries and so must rewrite
 * those indices.
 */
#include "engine/scene/ComponentList.h"

#include "engine/scene/Component.h"

namespace engine {

void ComponentList::Add(Component& component) {
  component.slots_[slot_] = static_cast<int>(items_.size());
  items_.push_back(&component);
  due_.push_back(0);
}

void ComponentList::Remove(Component& component) {
  int& slot = component.slots_[slot_];
  if (slot < 0) return;
  // Nulling the entry instead of erasing it keeps the other stored indices valid.
  items_[static_cast<std::size_t>(slot)] = nullptr;
  due_[static_cast<std::size_t>(slot)] = 0;
  slot = -1;
  holes_ = true;
}

void ComponentList::SetDue(const Component& component, bool due) {
  const int slot = component.slots_[slot_];
  if (slot >= 0) due_[static_cast<std::size_t>(slot)] = due ? 1 : 0;
}

void ComponentList::Compact() {
  if (!holes_) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Component* component = items_[i];
    if (!component) continue;
    // kept never passes i, so no unread entry is overwritten: [A, null, C] becomes [A, C], and C's
    // slot goes from 2 to 1.
    component->slots_[slot_] = static_cast<int>(kept);
    items_[kept] = component;
    due_[kept++] = due_[i];
  }
  items_.resize(kept);
  due_.resize(kept);
  holes_ = false;
}

void ComponentList::Clear() {
  for (Component* component : items_) {
    if (component) component->slots_[slot_] = -1;
  }
  items_.clear();
  due_.clear();
  holes_ = false;
}

}  // namespace engine
