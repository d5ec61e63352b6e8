/*
 * Walks an object tree depth-first, rebuilding the enabled layout groups and skipping inactive
 * children.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

void RebuildTree(const Transform& t) {
  for (const auto& layout : t.gameObject().GetComponents<LayoutGroup>()) {
    if (layout->enabled()) layout->Rebuild();
  }
  // Children come second, because a parent's layout may set the sizes their own layouts start
  // from.
  for (int i = 0; i < t.childCount(); ++i) {
    const Transform& child = *t.GetChild(i);
    if (child.gameObject().activeSelf()) RebuildTree(child);
  }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  RebuildTree(root.transform());
}

}  // namespace engine
