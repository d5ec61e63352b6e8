#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/ObjectTree.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;
class Transform;

// An object tree loaded from content/Resources/<path>.json, checked when loaded; Instantiate
// builds copies of it.
class ObjectTemplate {
 public:
  // Throws ContentError for a file that cannot be read or does not describe a valid tree.
  static std::shared_ptr<ObjectTemplate> FromFile(const std::filesystem::path& file);
  // A tree already read into the template JSON shape; `file` names its source in errors.
  static std::shared_ptr<ObjectTemplate> FromJson(const nlohmann::json& json,
                                                  const std::string& file);

  const std::string& name() const { return tree_.nodes.front().name; }
  const ObjectTree& tree() const { return tree_; }

 private:
  explicit ObjectTemplate(ObjectTree tree) : tree_(std::move(tree)) {}

  ObjectTree tree_;
};

// The root keeps its template transform, local to the parent when there is one.
Ref<SceneObject> Instantiate(const ObjectTemplate& original, Ref<Transform> parent = {});
// The root is placed at a world position and rotation, then parented keeping them.
Ref<SceneObject> Instantiate(const ObjectTemplate& original, Vector3 position, Quaternion rotation,
                             Ref<Transform> parent = {});
Ref<SceneObject> Instantiate(const ObjectTemplate& original, Ref<Transform> parent,
                             Vector3 position, Quaternion rotation);

// Loads hand templates over as shared pointers; a missing one (nullptr) throws EngineError.
Ref<SceneObject> Instantiate(const std::shared_ptr<ObjectTemplate>& original,
                             Ref<Transform> parent = {});
Ref<SceneObject> Instantiate(const std::shared_ptr<ObjectTemplate>& original, Vector3 position,
                             Quaternion rotation, Ref<Transform> parent = {});
Ref<SceneObject> Instantiate(const std::shared_ptr<ObjectTemplate>& original, Ref<Transform> parent,
                             Vector3 position, Quaternion rotation);

}  // namespace engine
