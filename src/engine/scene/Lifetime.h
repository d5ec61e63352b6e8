#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Takes effect at the end of the frame (or `delay` seconds of scaled time later); until then the
// target still answers. An empty Ref is ignored.
void Destroy(Ref<SceneObject> object, float delay = 0.0f);
void Destroy(Ref<Component> component, float delay = 0.0f);
void DestroyImmediate(Ref<SceneObject> object);
void DestroyImmediate(Ref<Component> component);
// For a component: its object.
void DontDestroyOnLoad(Ref<SceneObject> object);
void DontDestroyOnLoad(Ref<Component> component);

template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
  for (SceneObject* object : ObjectRegistry::AllObjects()) {
    if (!includeInactive && !object->activeInHierarchy()) continue;
    if (Ref<T> found = object->GetComponent<T>()) return found;
  }
  return {};
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
  std::vector<Ref<T>> found;
  for (SceneObject* object : ObjectRegistry::AllObjects()) {
    if (!includeInactive && !object->activeInHierarchy()) continue;
    for (Ref<T>& component : object->GetComponents<T>()) found.push_back(std::move(component));
  }
  return found;
}

}  // namespace engine
