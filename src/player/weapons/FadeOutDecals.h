#pragma once
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Renderer;
class SceneObject;
class Transform;
}  // namespace engine

// A bullet mark: opaque for `markDuration` seconds, then fading, and given back to its pool
// `markDuration` seconds later.
class FadeOutDecals : public engine::Component {
 public:
  float startTime = 0.0f;
  int markDuration = 10;
  engine::Ref<engine::Renderer> RendererComponent;
  engine::Color tempColor;
  engine::Ref<engine::SceneObject> parentObj;
  engine::Ref<engine::Transform> parentObjTransform;
  engine::Ref<engine::Transform> myTransform;

  static void Describe(engine::Fields& f) { f("markDuration", &FadeOutDecals::markDuration); }

  // Starts the life of a mark just placed.
  void InitializeDecal();

  void Awake() override;
  void Update() override;
};
