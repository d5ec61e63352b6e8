/*
 * Gives a renderer a material of its own, copied from the shared one on demand.
 */
#include "engine/render/Renderer.h"

namespace engine {

Material& Renderer::material() {
  // Assigning sharedMaterial directly makes the pointers differ, so the next call copies again.
  if (!own_ || own_ != sharedMaterial) {
    own_ =
        sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
    sharedMaterial = own_;
  }
  return *own_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> value) {
  sharedMaterial = std::move(value);
  own_ = sharedMaterial;
}

}  // namespace engine
