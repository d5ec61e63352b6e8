/*
 * Builds scene objects as a tree linked through their Transforms and keeps a cached
 * activeInHierarchy_ flag on each one. Wake and SetActive change one input of that flag, then
 * RefreshActive recomputes it from the object downward and lets the components catch up with their
 * lifecycle. Objects are created through the ObjectRegistry, whose root list the name searches
 * walk.
 */
#include "engine/scene/SceneObject.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/SequenceScheduler.h"

namespace engine {
namespace {

// Depth first, the object before its children. An inactive object ends the search of its branch,
// since nothing below it can be active in the hierarchy.
Ref<SceneObject> FindActiveByName(Transform& from, std::string_view name) {
  SceneObject& object = from.gameObject();
  if (!object.activeInHierarchy()) return {};
  if (object.name == name) return Ref<SceneObject>(object);
  for (int i = 0; i < from.childCount(); ++i) {
    if (Ref<SceneObject> found = FindActiveByName(*from.GetChild(i), name)) return found;
  }
  return {};
}

Ref<SceneObject> FindActiveByPath(std::string_view path) {
  if (path.starts_with('/')) path.remove_prefix(1);
  const std::size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  // "/a/b/c" gives the root name "a" and the rest "b/c"; plain "a" has no slash, so the rest is
  // empty and the root itself is the match.
  const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  for (Transform* root : ObjectRegistry::roots()) {
    if (root->gameObject().name != rootName) continue;
    Ref<Transform> found = rest.empty() ? Ref<Transform>(root) : root->Find(rest);
    // An inactive match does not end the search, as a later root of the same name may still hold
    // an active one.
    if (found && found->gameObject().activeInHierarchy())
      return Ref<SceneObject>(found->gameObject());
  }
  return {};
}

}  // namespace

SceneObject::SceneObject(std::string objectName, bool dormant)
    : name(std::move(objectName)), dormant_(dormant) {
  // Wired by hand, not through Attach, which needs transform_ to be set already and would also
  // register the component and sync its lifecycle.
  std::unique_ptr<Transform> transform(new Transform());
  transform->object_ = this;
  transform->transform_ = transform.get();
  transform_ = transform.get();
  components_.push_back(std::move(transform));
  activeInHierarchy_ = !dormant;
}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name) {
  return Ref<SceneObject>(ObjectRegistry::CreateObject(std::move(name), false));
}

Ref<SceneObject> SceneObject::CreateDormant(std::string name) {
  return Ref<SceneObject>(ObjectRegistry::CreateObject(std::move(name), true));
}

Ref<SceneObject> SceneObject::Find(std::string_view name) {
  if (name.find('/') != std::string_view::npos) return FindActiveByPath(name);
  for (Transform* root : ObjectRegistry::roots()) {
    if (Ref<SceneObject> found = FindActiveByName(*root, name)) return found;
  }
  return {};
}

void SceneObject::DontDestroyOnLoad(SceneObject& object) {
  if (object.transform().parent()) {
    Log::Warning("DontDestroyOnLoad only works for root objects: \"" + object.name + "\"");
    return;
  }
  object.SetSceneInTree(ObjectRegistry::kPersistentScene);
}

void SceneObject::Wake() {
  auto clear = [](auto& self, SceneObject& object) -> void {
    object.dormant_ = false;
    for (Transform* child : object.transform_->children_) self(self, child->gameObject());
  };
  // The flags are cleared in the whole tree before the refresh, because a child still marked
  // dormant would be computed as inactive.
  clear(clear, *this);
  RefreshActive();
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("A layer must be in 0..31, got " + std::to_string(layer) + " for \"" + name + "\"");
    return;
  }
  // Setting the same layer again leaves the counter alone, so lists kept by layer are not rebuilt
  // for nothing.
  if (layer != layer_) ++layerChanges_;
  layer_ = layer;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void SceneObject::Attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
  Component& attached = *component;
  attached.object_ = this;
  attached.transform_ = transform_;
  attached.hooks_ = hooks;
  components_.push_back(std::move(component));
  transform_->MarkTreeChanged();
  ObjectRegistry::Register(attached);
  // Comes last, so that hooks run from here find the component linked, listed and registered.
  attached.SyncLifecycle();
}

void SceneObject::RefreshActive() {
  const Transform* parent = transform_->parent_;
  const bool parentActive = !parent || parent->gameObject().activeInHierarchy_;
  const bool active = activeSelf_ && !dormant_ && !destroying_ && parentActive;
  if (active != activeInHierarchy_) {
    // Stored before any hook runs, so hooks see the new state and the children below compute
    // theirs from it.
    activeInHierarchy_ = active;
    if (active) WakeFirstComponents();
    // Index loops: hooks may add components or children while this runs.
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component& component = *components_[i];
      if (!active) SequenceScheduler::StopAll(component);
      component.SyncLifecycle();
    }
  }
  for (std::size_t i = 0; i < transform_->children_.size(); ++i) {
    transform_->children_[i]->gameObject().RefreshActive();
  }
}

void SceneObject::WakeFirstComponents() {
  // The flag is tested each round because a hook may deactivate the object partway.
  for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component& component = *components_[i];
    if (component.hooks_ & kWakesFirst) component.SyncLifecycle();
  }
}

void SceneObject::VisitTree(bool includeInactive,
                            const std::function<bool(Component&)>& visit) const {
  std::vector<const SceneObject*> stack{this};
  while (!stack.empty()) {
    const SceneObject* object = stack.back();
    stack.pop_back();
    // Its children are not pushed either, so the whole inactive branch is skipped.
    if (!includeInactive && !object->activeInHierarchy_) continue;
    for (const auto& component : object->components_) {
      if (!visit(*component)) return;
    }
    const auto& children = object->transform_->children_;
    // Pushed in reverse so the first child is popped first: for children A and B, B goes on the
    // stack, then A, and A's tree is visited before B.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      stack.push_back(&(*it)->gameObject());
  }
}

SceneObject* SceneObject::parentObject() const {
  const Transform* parent = transform_->parent_;
  return parent ? &parent->gameObject() : nullptr;
}

void SceneObject::SetSceneInTree(int sceneId) {
  sceneId_ = sceneId;
  for (Transform* child : transform_->children_) child->gameObject().SetSceneInTree(sceneId);
}

}  // namespace engine
