#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Particle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/window/GlyphAtlas.h"
#include "engine/window/QuadBatch.h"
#include "engine/window/SpriteTextures.h"

namespace engine {

class Image;
class InputField;
class ParticleEffect;
class RawImage;

// Draws every canvas over the 3D view, lowest sorting order first: images with their sprite,
// colour, fill, slicing and texture offset, texts through the glyph atlas, the caret of the field
// being edited, the particle systems and particle effects on the canvas, each faded by the canvas
// groups above it, tinted by the state of the widget it belongs to and cut to the rect masks above
// it.
class CanvasRenderer {
 public:
  CanvasRenderer();
  ~CanvasRenderer();
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  // Lays the canvases out into triangles without drawing, so the driver may still be busy with
  // the 3D view meanwhile; Submit draws them on the bound framebuffer.
  void Prepare(int screenWidth, int screenHeight);
  void Submit();
  int drawCalls() const { return batch_.drawCalls(); }

 private:
  void GatherWidgetStates();
  Color Tinted(const Graphic& graphic, Color color, float alpha) const;
  bool Shows(const CanvasItem& item) const;
  void WantGlyphs();
  // The text's colour runs as drawn: its own colours times its widget's tint and fade.
  std::vector<TextRun> Runs(const Text& text, const CanvasItem& item) const;
  void DrawItem(const CanvasItem& item);
  void DrawImage(const Image& image, const CanvasItem& item);
  void DrawText(const Text& text, const CanvasItem& item);
  void DrawCaret(const InputField& field, const Text& text, const CanvasItem& item);
  void DrawParticles(const ParticleSystem& system, const CanvasItem& item);
  void DrawParticleEffect(const ParticleEffect& effect, const CanvasItem& item);
  void DrawRawImage(const RawImage& image, const CanvasItem& item);

  QuadBatch batch_;
  SpriteTextures sprites_;
  SpriteTextures repeatingSprites_{true};
  GlyphAtlas atlas_;
  std::unique_ptr<GlTexture> particleDot_;
  std::vector<CanvasItem> items_;
  ImageMesh mesh_;
  std::vector<QuadBatch::Vertex> fan_;
  std::vector<Particle> particles_;
  std::unordered_map<const Graphic*, Color> tints_;
  std::unordered_map<const Graphic*, const InputField*> carets_;
};

}  // namespace engine
