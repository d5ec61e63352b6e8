#pragma once
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/window/GlyphAtlas.h"
#include "engine/window/QuadBatch.h"
#include "engine/window/SpriteTextures.h"

namespace engine {

class Image;
class RawImage;
class Text;

// Draws every canvas over the 3D view, lowest sorting order first: images with their sprite,
// colour and fill, texts through the glyph atlas, each faded by the canvas groups above it.
class CanvasRenderer {
 public:
  CanvasRenderer() = default;

  void Draw(int screenWidth, int screenHeight);
  int drawCalls() const { return batch_.drawCalls(); }

 private:
  void DrawImage(const Image& image, const CanvasItem& item);
  void DrawText(const Text& text, const CanvasItem& item);
  void DrawRawImage(const RawImage& image, const CanvasItem& item);

  QuadBatch batch_;
  SpriteTextures sprites_;
  GlyphAtlas atlas_;
  std::vector<CanvasItem> items_;
};

}  // namespace engine
