#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RefTarget.h"

namespace engine {

// A named node of the scene: one Transform and any number of components. Owned by the
// ObjectRegistry; everyone else holds it through Ref<SceneObject>.
class SceneObject : public RefTarget {
 public:
  std::string name;
  std::string tag = "Untagged";

  ~SceneObject() override;

  // A new active root object in the active scene.
  static Ref<SceneObject> Create(std::string name);
  // A root object whose components stay asleep (no Awake, no OnEnable) until Wake() is called on
  // its root, so a builder can fill a whole tree and its fields first.
  static Ref<SceneObject> CreateDormant(std::string name);
  // Active objects only. "a/b" finds b under a root named a.
  static Ref<SceneObject> Find(std::string_view name);
  // Moves a root object and its tree into the persistent scene, which scene loads never unload.
  static void DontDestroyOnLoad(SceneObject& object);

  // Ends dormancy for this object's whole tree and runs Awake/OnEnable in tree order.
  void Wake();

  int layer() const { return layer_; }
  void SetLayer(int layer);
  // Moves on whenever any object's layer changes, so lists kept by layer know to rebuild.
  static std::uint64_t layerChanges() { return layerChanges_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(std::string_view other) const { return tag == other; }
  // The scene this object belongs to; ObjectRegistry::kPersistentScene once persistent.
  int sceneId() const { return sceneId_; }
  // Destroy() was called and the end of that frame has not come yet.
  bool destroyPending() const { return destroyPending_; }

  Transform& transform() const { return *transform_; }

  template <class T>
  Ref<T> AddComponent();
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;

  // Every live component, the Transform first.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class ObjectRegistry;
  friend class Transform;
  friend class Component;

  SceneObject(std::string name, bool dormant);

  void Attach(std::unique_ptr<Component> component, std::uint8_t hooks);
  // Recomputes activeInHierarchy for this tree and runs the hooks that the change calls for.
  void RefreshActive();
  // Runs the lifecycle of the components that wake ahead of the rest of the object.
  void WakeFirstComponents();
  void SetSceneInTree(int sceneId);
  // Pre-order over this tree's components, skipping inactive objects unless asked; stops when
  // visit returns false.
  void VisitTree(bool includeInactive, const std::function<bool(Component&)>& visit) const;
  SceneObject* parentObject() const;

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = 0;
  static inline std::uint64_t layerChanges_ = 0;
  int sceneId_ = 0;
  int registrySlot_ = -1;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dormant_ = false;
  bool destroyPending_ = false;
  bool destroying_ = false;
};

template <class T>
Ref<T> SceneObject::AddComponent() {
  static_assert(std::derived_from<T, Component>, "AddComponent takes component types");
  static_assert(!std::same_as<T, Transform>, "every object has exactly one Transform");
  auto owned = std::make_unique<T>();
  T* component = owned.get();
  Attach(std::move(owned), detail::HooksOf<T>());
  return Ref<T>(component);
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
  for (const auto& component : components_) {
    if (T* match = detail::CastComponent<T>(component.get())) return Ref<T>(match);
  }
  return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
  std::vector<Ref<T>> found;
  for (const auto& component : components_) {
    if (T* match = detail::CastComponent<T>(component.get())) found.emplace_back(match);
  }
  return found;
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
  Ref<T> found;
  VisitTree(includeInactive, [&found](Component& component) {
    T* match = detail::CastComponent<T>(&component);
    if (match) found = Ref<T>(match);
    return !match;
  });
  return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<Ref<T>> found;
  VisitTree(includeInactive, [&found](Component& component) {
    if (T* match = detail::CastComponent<T>(&component)) found.emplace_back(match);
    return true;
  });
  return found;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent(bool includeInactive) const {
  for (const SceneObject* object = this; object; object = object->parentObject()) {
    if (!includeInactive && !object->activeInHierarchy_) continue;
    if (Ref<T> match = object->GetComponent<T>()) return match;
  }
  return {};
}

template <class T>
Ref<T> Component::GetComponent() const {
  return object_->GetComponent<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
  return object_->GetComponents<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
  return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
  return object_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
  return object_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine

#include "engine/scene/Transform.h"
