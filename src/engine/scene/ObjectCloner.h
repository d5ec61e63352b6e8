#pragma once
#include <concepts>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Copies live object trees through the component registry: each component is copied by its
// described fields, so what a class does not describe starts from its defaults in the copy.
class ObjectCloner {
 public:
  // The copy's root is dormant; `map` receives every original and its copy. Throws EngineError,
  // before creating anything, when the tree holds a component class that is not registered.
  static Ref<SceneObject> Clone(const SceneObject& original, CloneMap& map);
  // Parents and places a new root, then wakes it (Awake, OnEnable in tree order). Without a
  // position the root keeps its own transform, local to the parent.
  static void PlaceAndWake(SceneObject& root, Ref<Transform> parent, const Vector3* position,
                           const Quaternion* rotation);
};

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<Transform> parent = {});
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vector3 position, Quaternion rotation,
                             Ref<Transform> parent = {});
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<Transform> parent, Vector3 position,
                             Quaternion rotation);

namespace cloner_detail {
Ref<Component> InstantiateComponent(Ref<Component> original, Ref<Transform> parent,
                                    const Vector3* position, const Quaternion* rotation);
}  // namespace cloner_detail

// Copies the component's whole object and gives back the copy's counterpart of the component.
template <class T>
requires std::derived_from<T, Component> Ref<T> Instantiate(Ref<T> original,
                                                            Ref<Transform> parent = {}) {
  return RefCast<T>(cloner_detail::InstantiateComponent(original, parent, nullptr, nullptr));
}
template <class T>
requires std::derived_from<T, Component> Ref<T> Instantiate(Ref<T> original, Vector3 position,
                                                            Quaternion rotation,
                                                            Ref<Transform> parent = {}) {
  return RefCast<T>(cloner_detail::InstantiateComponent(original, parent, &position, &rotation));
}

}  // namespace engine
