/*
 * Copies a tree of scene objects in three passes and then brings the copy to life. The first pass
 * only looks for component types the registry does not know, the second builds dormant objects
 * with their components and records each original with its copy in a CloneMap, and the third
 * copies fields through that map. PlaceAndWake then sets pose and parent before waking the root.
 * The Instantiate functions here differ only in the arguments they pass down this path and in what
 * they return.
 */
#include "engine/scene/ObjectCloner.h"

#include <utility>
#include <vector>

#include "engine/core/EngineError.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

using Pairs = std::vector<std::pair<const Component*, Component*>>;

SceneObject& Child(const SceneObject& object, int i) {
  return object.transform().GetChild(i)->gameObject();
}

// Runs before anything is created, so a failure leaves no half-built copy, and lets Copy and Clone
// dereference the result of Find without a test. `path` grows by one name per level, giving for
// example "Tank/Turret" in the error for a child.
void CheckRegistered(const SceneObject& object, const std::string& path) {
  for (const auto& component : object.components()) {
    if (dynamic_cast<const Transform*>(component.get())) continue;
    if (!ComponentRegistry::Find(typeid(*component))) {
      throw EngineError("Instantiate: object \"" + path +
                        "\" holds a component of unregistered type " + typeid(*component).name());
    }
  }
  for (int i = 0; i < object.transform().childCount(); ++i) {
    const SceneObject& child = Child(object, i);
    CheckRegistered(child, path + "/" + child.name);
  }
}

Ref<SceneObject> Copy(const SceneObject& original, Transform* parent, CloneMap& map, Pairs& pairs) {
  Ref<SceneObject> copy = SceneObject::CreateDormant(original.name);
  if (parent) copy->transform().SetParent(*parent, false);
  copy->tag = original.tag;
  copy->SetLayer(original.layer());
  copy->SetActive(original.activeSelf());
  const Transform& from = original.transform();
  Transform& to = copy->transform();
  to.SetLocalPosition(from.localPosition());
  to.SetLocalRotation(from.localRotation());
  to.SetLocalScale(from.localScale());
  map.Add(original, *copy);
  map.Add(from, to);
  for (const auto& component : original.components()) {
    // The copy already has its Transform, whose local values were set above, so adding one through
    // the registry would duplicate it.
    if (component.get() == &from) continue;
    Component& added = ComponentRegistry::Find(typeid(*component))->add(*copy);
    map.Add(*component, added);
    pairs.emplace_back(component.get(), &added);
  }
  for (int i = 0; i < from.childCount(); ++i) Copy(Child(original, i), &to, map, pairs);
  return copy;
}

}  // namespace

Ref<SceneObject> ObjectCloner::Clone(const SceneObject& original, CloneMap& map) {
  CheckRegistered(original, original.name);
  Pairs pairs;
  Ref<SceneObject> root = Copy(original, nullptr, map, pairs);
  // Fields last, so references anywhere in the tree find their copies.
  for (const auto& [from, to] : pairs) {
    const ComponentType& type = *ComponentRegistry::Find(typeid(*from));
    for (const auto& field : type.fields.entries()) field->Copy(*from, *to, map);
    if (!from->enabled()) to->SetEnabled(false);
  }
  return root;
}

void ObjectCloner::PlaceAndWake(SceneObject& root, Ref<Transform> parent, const Vector3* position,
                                const Quaternion* rotation) {
  Transform& t = root.transform();
  // Only `position` is tested, so a caller that passes it must pass `rotation` too. A given pose
  // is set before the parent, and SetParent is then called with true, whereas a root without a
  // given pose is parented with false and keeps its local values.
  if (position) {
    t.SetPosition(*position);
    t.SetRotation(*rotation);
    if (parent) t.SetParent(parent, true);
  } else if (parent) {
    t.SetParent(parent, false);
  }
  // Waking comes last so that Awake and OnEnable see the final parent and pose.
  root.Wake();
}

namespace {

Ref<SceneObject> InstantiateObject(Ref<SceneObject> original, Ref<Transform> parent,
                                   const Vector3* position, const Quaternion* rotation,
                                   CloneMap& map) {
  if (!original) throw EngineError("Instantiate: the original is missing or destroyed");
  Ref<SceneObject> copy = ObjectCloner::Clone(*original, map);
  ObjectCloner::PlaceAndWake(*copy, parent, position, rotation);
  return copy;
}

}  // namespace

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<Transform> parent) {
  CloneMap map;
  return InstantiateObject(original, parent, nullptr, nullptr, map);
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vector3 position, Quaternion rotation,
                             Ref<Transform> parent) {
  CloneMap map;
  return InstantiateObject(original, parent, &position, &rotation, map);
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<Transform> parent, Vector3 position,
                             Quaternion rotation) {
  CloneMap map;
  return InstantiateObject(original, parent, &position, &rotation, map);
}

Ref<Component> cloner_detail::InstantiateComponent(Ref<Component> original, Ref<Transform> parent,
                                                   const Vector3* position,
                                                   const Quaternion* rotation) {
  if (!original) throw EngineError("Instantiate: the original is missing or destroyed");
  CloneMap map;
  // The whole object is cloned, and the map then leads from the original component to its
  // counterpart; the returned root is not needed.
  InstantiateObject(Ref<SceneObject>(original->gameObject()), parent, position, rotation, map);
  return Ref<Component>(map.ComponentOf(original.get()));
}

}  // namespace engine
