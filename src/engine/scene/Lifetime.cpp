/*
 * Turns requests made through a Ref into calls that take plain references, on ObjectRegistry or
 * SceneObject, testing the Ref before dereferencing it; the component form of DontDestroyOnLoad
 * hands on the object that owns the component.
 */
#include "engine/scene/Lifetime.h"

namespace engine {

void Destroy(Ref<SceneObject> object, float delay) {
  if (object) ObjectRegistry::Destroy(*object, delay);
}

void Destroy(Ref<Component> component, float delay) {
  if (component) ObjectRegistry::Destroy(*component, delay);
}

void DestroyImmediate(Ref<SceneObject> object) {
  if (object) ObjectRegistry::DestroyImmediate(*object);
}

void DestroyImmediate(Ref<Component> component) {
  if (component) ObjectRegistry::DestroyImmediate(*component);
}

void DontDestroyOnLoad(Ref<SceneObject> object) {
  if (object) SceneObject::DontDestroyOnLoad(*object);
}

void DontDestroyOnLoad(Ref<Component> component) {
  if (component) SceneObject::DontDestroyOnLoad(component->gameObject());
}

}  // namespace engine
