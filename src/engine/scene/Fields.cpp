#include "engine/scene/Fields.h"

namespace engine {

const FieldInfo* Fields::Find(std::string_view name) const {
  for (const auto& entry : entries_) {
    if (entry->name() == name) return entry.get();
  }
  return nullptr;
}

}  // namespace engine
