#pragma once
#include <memory>
#include <vector>

#include "engine/content/ObjectTemplate.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

// One pool of the registry: copies of one template, handed out in ring order.
struct MultiDimensionalPool {
  std::shared_ptr<engine::ObjectTemplate> objectTemplate;
  int poolSize = 0;
  int nextActive = 0;
  bool ignorePlayerCollision = false;
  std::vector<engine::Ref<engine::SceneObject>> pooledObjs;
};
