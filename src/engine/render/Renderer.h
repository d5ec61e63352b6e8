#pragma once
#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

// Something drawn with a material; switched on and off with the component's enabled flag.
class Renderer : public Component {
 public:
  // Possibly shared with other renderers; "material" in templates.
  std::shared_ptr<Material> sharedMaterial;

  static void Describe(Fields& f) { f("material", &Renderer::sharedMaterial); }

  // This renderer's own material: made on first use as a copy of the shared one (a default
  // material when there is none), so tinting one renderer leaves the others alone.
  Material& material();
  void SetMaterial(std::shared_ptr<Material> value);

 private:
  std::shared_ptr<Material> own_;
};

}  // namespace engine
