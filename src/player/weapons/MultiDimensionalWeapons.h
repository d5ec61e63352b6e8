#pragma once
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"

namespace engine {
class Renderer;
class SceneObject;
class Transform;
}  // namespace engine

// One third-person weapon model of the body, with its muzzle flash and smoke and shell points
// looked up by name on first use.
class MultiDimensionalWeapons {
 public:
  engine::Ref<engine::SceneObject> weaponObject;
  engine::Ref<engine::SceneObject> weaponObject2;
  engine::Ref<engine::SceneObject> weaponObjectBack;

  static void Describe(engine::RecordFields<MultiDimensionalWeapons>& f);

  engine::Ref<engine::Renderer> muzzleFlashRenderer();
  engine::Ref<engine::Transform> muzzleSmokePos();
  engine::Ref<engine::Transform> shellEjectPos();

 private:
  engine::Ref<engine::Transform> Child(const char* name) const;

  engine::Ref<engine::Renderer> m_MuzzleFlashRenderer;
  engine::Ref<engine::Transform> m_MuzzleSmokePos;
  engine::Ref<engine::Transform> m_ShellEjectPos;
};
