/*
 * Finds the muzzle flash, smoke and shell points of a weapon model by searching its object tree by
 * name. Each getter keeps its first successful result and returns that afterwards, while a failed
 * search is repeated at the next call.
 */
#include "player/weapons/MultiDimensionalWeapons.h"

#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace {

// Searches depth-first without testing the root's own name. A child's whole subtree comes before
// its next sibling, so when A precedes X and both A/X and X exist, the deeper A/X is returned.
engine::Ref<engine::Transform> FindBelow(engine::Transform& root, const std::string& name) {
  for (int i = 0; i < root.childCount(); ++i) {
    engine::Ref<engine::Transform> child = root.GetChild(i);
    if (child->gameObject().name == name) return child;
    if (auto found = FindBelow(*child, name)) return found;
  }
  return {};
}

}  // namespace

void MultiDimensionalWeapons::Describe(engine::RecordFields<MultiDimensionalWeapons>& f) {
  f("weaponObject", &MultiDimensionalWeapons::weaponObject);
  f("weaponObject2", &MultiDimensionalWeapons::weaponObject2);
  f("weaponObjectBack", &MultiDimensionalWeapons::weaponObjectBack);
}

engine::Ref<engine::Transform> MultiDimensionalWeapons::Child(const char* name) const {
  if (!weaponObject) return {};
  return FindBelow(weaponObject->transform(), name);
}

engine::Ref<engine::Renderer> MultiDimensionalWeapons::muzzleFlashRenderer() {
  if (!m_MuzzleFlashRenderer)
    if (auto flash = Child("muzzle_flash"))
      m_MuzzleFlashRenderer = flash->GetComponent<engine::Renderer>();
  return m_MuzzleFlashRenderer;
}

engine::Ref<engine::Transform> MultiDimensionalWeapons::muzzleSmokePos() {
  if (!m_MuzzleSmokePos) m_MuzzleSmokePos = Child("smoke pos");
  return m_MuzzleSmokePos;
}

engine::Ref<engine::Transform> MultiDimensionalWeapons::shellEjectPos() {
  if (!m_ShellEjectPos) m_ShellEjectPos = Child("shell eject pos");
  return m_ShellEjectPos;
}
