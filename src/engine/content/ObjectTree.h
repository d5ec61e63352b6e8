#pragma once
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;

// A reference from a field to an object of the same tree, resolved when the tree is built.
struct NodeLink {
  static constexpr int kObject = -1;
  static constexpr int kTransform = -2;
  int node = 0;
  int component = kObject;  // index into the node's components, or kObject / kTransform
};

using TreeScalar = std::variant<FieldScalar, NodeLink>;

struct FieldSetting {
  const FieldInfo* field = nullptr;
  std::vector<TreeScalar> values;
};

struct ComponentSetting {
  const ComponentType* type = nullptr;
  bool enabled = true;
  std::vector<FieldSetting> fields;
};

struct ObjectNode {
  int parent = -1;
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vector3 position;
  Quaternion rotation = Quaternion::identity();
  Vector3 scale = Vector3::one();
  std::vector<ComponentSetting> components;
};

// Objects as a template or scene file describes them, checked and ready to build: every parent
// comes before its children, in tree order.
class ObjectTree {
 public:
  std::vector<ObjectNode> nodes;

  // Creates every object with its components and fields. The roots come back dormant, so the
  // caller can place them before Awake and OnEnable run; Wake then runs them in tree order.
  std::vector<Ref<SceneObject>> Build() const;
  static void Wake(const std::vector<Ref<SceneObject>>& roots);

 private:
  std::vector<int> RootIndices() const;
};

}  // namespace engine
