/*
 * Turns a checked tree description into scene objects in two passes. CreateObjects makes the
 * objects with their parents, transforms and components; SetFields then fills the component
 * fields, looking up links in the tables the first pass left in Built. If either pass throws, the
 * roots made so far are destroyed and the exception goes on. Build hands back dormant roots, and
 * the caller must call Wake once they are placed.
 */
#include "engine/content/ObjectTree.h"

#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Both lists run parallel to the tree's nodes: objects[i] and components[i] belong to nodes[i],
// with components in the order of the node's settings. This lets a NodeLink's numbers serve
// directly as indices.
struct Built {
  std::vector<Ref<SceneObject>> objects;
  std::vector<std::vector<Component*>> components;
};

// A plain value is copied. A link with node 2 and component 1 gives the third object's second
// component. The negative markers must be handled before the last line, which uses the number as
// an index without a range check.
FieldScalar Resolve(const TreeScalar& value, const Built& built) {
  if (const auto* ready = std::get_if<FieldScalar>(&value)) return *ready;
  const NodeLink& link = std::get<NodeLink>(value);
  SceneObject& object = *built.objects[link.node];
  if (link.component == NodeLink::kObject) return Ref<SceneObject>(object);
  if (link.component == NodeLink::kTransform) return Ref<Component>(object.transform());
  return Ref<Component>(built.components[link.node][link.component]);
}

void CreateObjects(const std::vector<ObjectNode>& nodes, Built& built) {
  for (const ObjectNode& node : nodes) {
    Ref<SceneObject> object = SceneObject::CreateDormant(node.name);
    // Recorded straight after creation, so that Build can still find the object if a later step
    // throws.
    built.objects.push_back(object);
    built.components.emplace_back();
    if (node.parent >= 0) {
      // The parent is looked up among objects already made, so its index must be lower than this
      // node's.
      object->transform().SetParent(built.objects[node.parent]->transform(), false);
    }
    object->SetActive(node.active);
    object->tag = node.tag;
    object->SetLayer(node.layer);
    Transform& t = object->transform();
    t.SetLocalPosition(node.position);
    t.SetLocalRotation(node.rotation);
    t.SetLocalScale(node.scale);
    for (const ComponentSetting& setting : node.components) {
      built.components.back().push_back(&setting.type->add(*object));
    }
  }
}

// Fields are set once every object exists, so references may point forward in the tree.
void SetFields(const std::vector<ObjectNode>& nodes, const Built& built) {
  std::vector<FieldScalar> values;
  for (size_t i = 0; i < nodes.size(); ++i) {
    for (size_t c = 0; c < nodes[i].components.size(); ++c) {
      const ComponentSetting& setting = nodes[i].components[c];
      Component& component = *built.components[i][c];
      for (const FieldSetting& field : setting.fields) {
        // One buffer serves all fields, so values of the previous field must be cleared first.
        values.clear();
        for (const TreeScalar& value : field.values) values.push_back(Resolve(value, built));
        field.field->Set(component, values);
      }
      if (!setting.enabled) component.SetEnabled(false);
    }
  }
}

}  // namespace

std::vector<int> ObjectTree::RootIndices() const {
  std::vector<int> roots;
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].parent < 0) roots.push_back(static_cast<int>(i));
  }
  return roots;
}

std::vector<Ref<SceneObject>> ObjectTree::Build() const {
  Built built;
  try {
    CreateObjects(nodes, built);
    SetFields(nodes, built);
  } catch (...) {
    // Creation may have stopped midway, so the loop runs over the objects made, not over the
    // nodes; the indices still match.
    for (size_t i = 0; i < built.objects.size(); ++i) {
      if (nodes[i].parent < 0) DestroyImmediate(built.objects[i]);
    }
    throw;
  }
  std::vector<Ref<SceneObject>> roots;
  for (const int root : RootIndices()) roots.push_back(built.objects[root]);
  return roots;
}

void ObjectTree::Wake(const std::vector<Ref<SceneObject>>& roots) {
  for (const Ref<SceneObject>& root : roots) {
    // Empty references are skipped, and each is tested only when its turn comes, after the earlier
    // roots have woken.
    if (root) root->Wake();
  }
}

}  // namespace engine
