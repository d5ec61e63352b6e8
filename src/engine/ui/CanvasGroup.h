#pragma once
#include "engine/scene/Fields.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Fades, disables and hides from pointers a whole subtree at once.
class CanvasGroup : public UIBehaviour {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  // Parent groups stop applying below this one.
  bool ignoreParentGroups = false;

  static void Describe(Fields& f) {
    f("alpha", &CanvasGroup::alpha);
    f("interactable", &CanvasGroup::interactable);
    f("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    f("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  }

  // Whether the groups above `object` (itself included) let it take pointers / be used.
  static bool AllowsRaycasts(const SceneObject& object);
  static bool AllowsInteraction(const SceneObject& object);
  // Product of the alphas of the groups above `object`.
  static float AlphaOf(const SceneObject& object);
};

}  // namespace engine
