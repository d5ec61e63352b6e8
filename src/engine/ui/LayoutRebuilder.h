#pragma once

namespace engine {

class RectTransform;

class LayoutRebuilder {
 public:
  // Lays out every active layout group in the tree of `root` now, parents before children.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
