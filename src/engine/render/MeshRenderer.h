#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws one of the primitive meshes at its transform.
class MeshRenderer : public Renderer {
 public:
  PrimitiveType mesh = PrimitiveType::Cube;

  static void Describe(Fields& f) {
    Renderer::Describe(f);
    f("mesh", &MeshRenderer::mesh);
  }

  std::shared_ptr<const Mesh> sharedMesh() const { return Mesh::Primitive(mesh); }
};

}  // namespace engine
