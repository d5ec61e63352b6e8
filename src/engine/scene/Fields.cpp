#include "engine/scene/Fields.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Ref<SceneObject> fields_detail::Traits<Ref<SceneObject>>::Remap(const Ref<SceneObject>& v,
                                                                const CloneMap& map) {
  SceneObject* target = map.Object(v.get());
  return target ? Ref<SceneObject>(target) : Ref<SceneObject>();
}

const FieldInfo* Fields::Find(std::string_view name) const {
  for (const auto& entry : entries_) {
    if (entry->name() == name) return entry.get();
  }
  return nullptr;
}

}  // namespace engine
