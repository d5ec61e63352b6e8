#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

// Dresses this object's skeleton with copies of the skinned meshes of other models.
class InitBip : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> model;

  static void Describe(engine::Fields& f) { f("model", &InitBip::model); }

  void Start() override;
};
