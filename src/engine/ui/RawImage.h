#pragma once
#include <memory>

#include "engine/core/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture (a camera's render target) filling its rectangle: how panels show 3D models.
class RawImage : public Graphic {
 public:
  std::shared_ptr<RenderTexture> texture;
  // The part of the texture shown, in 0..1 texture units from the bottom left.
  Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

  static void Describe(Fields& f) { Graphic::Describe(f); }
};

}  // namespace engine
