/*
 * Instantiates a loaded template under a parent; a missing one is logged by Load and yields an
 * empty reference.
 */
#include "framework/LoadManager.h"

namespace HxFramework {

engine::Ref<engine::SceneObject> LoadManager::LoadAndInstaniate(
    const std::string& path, engine::Ref<engine::Transform> parent) {
  const std::shared_ptr<engine::ObjectTemplate> found = Load<engine::ObjectTemplate>(path);
  if (!found) return {};
  return engine::Instantiate(*found, parent);
}

}  // namespace HxFramework
