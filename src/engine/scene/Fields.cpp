/*
 * Redirects an object reference through the clone map; a null target is not in the map and gives
 * an empty Ref.
 */
#include "engine/scene/Fields.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Ref<SceneObject> fields_detail::Traits<Ref<SceneObject>>::Remap(const Ref<SceneObject>& v,
                                                                const CloneMap& map) {
  SceneObject* target = map.Object(v.get());
  return target ? Ref<SceneObject>(target) : Ref<SceneObject>();
}

}  // namespace engine
