/*
 * Wraps the resource folder's typed loads in a singleton; a single load that finds nothing logs
 * its path and still returns null, so callers must check.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/Singleton.h"

namespace HxFramework {

// Loads from the resource folder and says which path came back empty.
class LoadManager : public Singleton<LoadManager> {
 public:
  template <class T>
  std::shared_ptr<T> Load(const std::string& path) {
    std::shared_ptr<T> found = engine::ResourceFolder::Load<T>(path);
    if (!found) engine::Log::Error("Load path :" + path + " is null");
    return found;
  }

  template <class T>
  std::shared_ptr<T> Load(const std::string& path, const std::string& name) {
    // Joined with no separator: "ui/" and "icon" load "ui/icon", but "ui" and "icon" load
    // "uiicon".
    return Load<T>(path + name);
  }

  template <class T>
  std::vector<std::shared_ptr<T>> LoadAll(const std::string& path) {
    // Unlike Load, an empty result is not logged here.
    return engine::ResourceFolder::LoadAll<T>(path);
  }

  engine::Ref<engine::SceneObject> LoadAndInstaniate(const std::string& path,
                                                     engine::Ref<engine::Transform> parent);
};

}  // namespace HxFramework
