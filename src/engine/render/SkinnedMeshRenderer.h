#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A mesh bent by a skeleton: the bones it follows, in the mesh's order, and the root bone.
class SkinnedMeshRenderer : public Renderer {
 public:
  Ref<Transform> rootBone;
  std::vector<Ref<Transform>> bones;

  static void Describe(Fields& f) {
    Renderer::Describe(f);
    f("rootBone", &SkinnedMeshRenderer::rootBone);
    f("bones", &SkinnedMeshRenderer::bones);
  }

  // Moves the mesh onto another skeleton: the root bone and each bone become the first active
  // transform at or below `skeleton` (depth first) with the same name, or empty when there is
  // none. A bone already empty stays empty.
  void RebindTo(const Transform& skeleton);
};

}  // namespace engine
