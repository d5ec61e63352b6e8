/*
 * Works out for an object what the canvas groups on it and above it add up to. ForEachGroup climbs
 * the parents; the two Allows queries stop at the first group that forbids, while AlphaOf
 * multiplies on.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(CanvasGroup)

namespace {

// Walks the groups that apply to `object`, nearest first, until one ignores its parents.
template <class F>
void ForEachGroup(const SceneObject& object, F&& visit) {
  for (Transform* t = &object.transform(); t; t = t->parent().get()) {
    const RectTransform* rect = RectTransform::Find(*t);
    const CanvasGroup* group = rect ? rect->canvasGroup() : nullptr;
    if (!group || !group->enabled()) continue;
    // The group that ignores its parents is itself visited before the walk ends.
    if (!visit(*group) || group->ignoreParentGroups) return;
  }
}

}  // namespace

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
  return allowed;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
  return allowed;
}

float CanvasGroup::AlphaOf(const SceneObject& object) {
  float alpha = 1.0f;
  // Returns true throughout, so nested groups of 0.5 and 0.5 give 0.25.
  ForEachGroup(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha;
    return true;
  });
  return alpha;
}

}  // namespace engine
