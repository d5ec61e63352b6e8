#include "engine/window/CanvasRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/window/RenderTargets.h"
#include "engine/window/TextLayout.h"

namespace engine {

namespace {

constexpr int kDotSize = 32;

Vector2 ToScreen(const Matrix4x4& world, Vector2 local) {
  const Vector3 p = world.MultiplyPoint3x4({local.x, local.y, 0.0f});
  return {p.x, p.y};
}

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Screen pixels per local unit along the rectangle's x axis.
float PixelsPerUnit(const Matrix4x4& world) {
  return world.MultiplyVector({1.0f, 0.0f, 0.0f}).magnitude();
}

// A white disc with a soft rim: particles read as round sparks, not squares.
std::unique_ptr<GlTexture> MakeDot() {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kDotSize) * kDotSize * 4, 255);
  const float centre = (kDotSize - 1) / 2.0f;
  for (int y = 0; y < kDotSize; ++y) {
    for (int x = 0; x < kDotSize; ++x) {
      const float d = std::hypot(x - centre, y - centre) / (kDotSize / 2.0f);
      const float a = std::clamp((1.0f - d) * 4.0f, 0.0f, 1.0f);
      pixels[(static_cast<std::size_t>(y) * kDotSize + x) * 4 + 3] =
          static_cast<std::uint8_t>(a * 255.0f);
    }
  }
  return std::make_unique<GlTexture>(kDotSize, kDotSize, pixels.data());
}

// The graphic's rectangle on screen, as an upright box. Texts may spill over it, so their box
// is widened by a line on each side.
Rect ScreenBounds(const Graphic& graphic, const CanvasItem& item) {
  Rect r = item.rect;
  if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
    const float spill = static_cast<float>(text->fontSize) * 2.0f;
    r = Rect::MinMaxRect(r.xMin() - spill, r.yMin() - spill, r.xMax() + spill, r.yMax() + spill);
  }
  return CanvasItem::ScreenBounds(r, item.world);
}

}  // namespace

CanvasRenderer::CanvasRenderer() : particleDot_(MakeDot()) {}

CanvasRenderer::~CanvasRenderer() = default;

void CanvasRenderer::Prepare(int screenWidth, int screenHeight) {
  GatherWidgetStates();
  atlas_.StartFrame();
  items_.clear();
  for (Canvas* canvas : Canvas::SortedCanvases()) canvas->Collect(items_, true);
  WantGlyphs();
  batch_.Begin(screenWidth, screenHeight);
  for (const CanvasItem& item : items_) DrawItem(item);
  batch_.SetClip(nullptr);
}

void CanvasRenderer::Submit() { batch_.End(); }

// Widget states are read once a frame: the tint each selectable puts on its graphic and the
// text that carries a caret.
void CanvasRenderer::GatherWidgetStates() {
  tints_.clear();
  carets_.clear();
  for (const Selectable* selectable : Selectable::AllSelectables()) {
    if (const Graphic* graphic = selectable->tintedGraphic()) {
      tints_[graphic] = selectable->CurrentTint();
    }
    const auto* field = dynamic_cast<const InputField*>(selectable);
    if (field && field->textComponent && field->caretVisible()) {
      carets_[field->textComponent.get()] = field;
    }
  }
}

Color CanvasRenderer::Tinted(const Graphic& graphic, Color color, float alpha) const {
  if (const auto found = tints_.find(&graphic); found != tints_.end()) {
    color = Times(color, found->second);
  }
  color.a *= alpha;
  return color;
}

// Rows scrolled out of a mask cost nothing: no mesh, no text layout. Particles fly past their
// widget's rectangle, so only the clip itself cuts them.
bool CanvasRenderer::Shows(const CanvasItem& item) const {
  return !item.clipped || !item.graphic || dynamic_cast<const ParticleEffect*>(item.graphic) ||
         item.clip.Overlaps(ScreenBounds(*item.graphic, item));
}

// The glyphs new to the atlas this frame are rasterised in one batch before any text is drawn.
void CanvasRenderer::WantGlyphs() {
  for (const CanvasItem& item : items_) {
    const auto* text = dynamic_cast<const Text*>(item.graphic);
    if (!text || text->text.empty() || !Shows(item)) continue;
    WantText(atlas_, Runs(*text, item), text->fontSize, PixelsPerUnit(item.world), item.rect);
  }
  atlas_.RasteriseWanted();
}

std::vector<TextRun> CanvasRenderer::Runs(const Text& text, const CanvasItem& item) const {
  const Color tint = Tinted(text, Color::white(), item.alpha);
  std::vector<TextRun> runs = Text::ParseRuns(text.text, text.color, text.richText);
  for (TextRun& run : runs) run.color = Times(run.color, tint);
  return runs;
}

void CanvasRenderer::DrawItem(const CanvasItem& item) {
  if (!Shows(item)) return;
  batch_.SetClip(item.clipped ? &item.clip : nullptr);
  if (item.particles) {
    DrawParticles(*item.particles, item);
  } else if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
    DrawImage(*image, item);
  } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
    DrawText(*text, item);
    if (const auto found = carets_.find(text); found != carets_.end()) {
      DrawCaret(*found->second, *text, item);
    }
  } else if (const auto* raw = dynamic_cast<const RawImage*>(item.graphic)) {
    DrawRawImage(*raw, item);
  } else if (const auto* effect = dynamic_cast<const ParticleEffect*>(item.graphic)) {
    DrawParticleEffect(*effect, item);
  }
}

void CanvasRenderer::DrawImage(const Image& image, const CanvasItem& item) {
  const Color color = Tinted(image, image.color, item.alpha);
  if (color.a <= 0.0f) return;
  image.BuildMesh(mesh_);
  if (mesh_.fanSizes.empty()) return;
  const GlTexture* texture = &batch_.white();
  if (image.sprite) {
    texture = mesh_.repeats ? &repeatingSprites_.Get(image.sprite) : &sprites_.Get(image.sprite);
  }
  std::size_t first = 0;
  for (const int size : mesh_.fanSizes) {
    fan_.clear();
    for (int i = 0; i < size; ++i) {
      const ImageVertex& v = mesh_.vertices[first + static_cast<std::size_t>(i)];
      // Pictures keep their top row first, so v runs downwards on the texture.
      fan_.push_back({ToScreen(item.world, v.position), {v.uv.x, 1.0f - v.uv.y}, color});
    }
    batch_.Fan(*texture, fan_);
    first += static_cast<std::size_t>(size);
  }
}

// A camera's picture keeps GL's bottom row first, so v runs upwards as in the uv rectangle.
void CanvasRenderer::DrawRawImage(const RawImage& image, const CanvasItem& item) {
  const Color color = Tinted(image, image.color, item.alpha);
  const GlTexture* texture = RenderTargets::Find(image.texture.get());
  if (color.a <= 0.0f || !texture) return;
  const Rect& r = item.rect;
  const Rect uv = image.uvRect;
  batch_.Fan(*texture,
             {{ToScreen(item.world, r.min()), {uv.xMin(), uv.yMin()}, color},
              {ToScreen(item.world, {r.xMax(), r.yMin()}), {uv.xMax(), uv.yMin()}, color},
              {ToScreen(item.world, r.max()), {uv.xMax(), uv.yMax()}, color},
              {ToScreen(item.world, {r.xMin(), r.yMax()}), {uv.xMin(), uv.yMax()}, color}});
}

void CanvasRenderer::DrawText(const Text& text, const CanvasItem& item) {
  if (text.text.empty()) return;
  const std::vector<GlyphQuad> quads =
      LayoutText(atlas_, Runs(text, item), text.fontSize, PixelsPerUnit(item.world), item.rect,
                 text.alignment);
  const GlTexture& texture = atlas_.texture();
  for (const GlyphQuad& q : quads) {
    batch_.Fan(texture,
               {{ToScreen(item.world, q.min), q.uvMin, q.color},
                {ToScreen(item.world, {q.max.x, q.min.y}), {q.uvMax.x, q.uvMin.y}, q.color},
                {ToScreen(item.world, q.max), q.uvMax, q.color},
                {ToScreen(item.world, {q.min.x, q.max.y}), {q.uvMin.x, q.uvMax.y}, q.color}});
  }
}

// The caret stands just after the text, a line high; with no text, where the alignment starts a
// line.
void CanvasRenderer::DrawCaret(const InputField& field, const Text& text, const CanvasItem& item) {
  const float lineHeight = static_cast<float>(text.fontSize) * 1.2f;
  Vector2 at = CaretAfterText(atlas_, Runs(text, item), text.fontSize, PixelsPerUnit(item.world),
                              item.rect, text.alignment);
  at.x += field.caretWidth;
  Color color = field.caretColor;
  color.a *= item.alpha;
  const float half = field.caretWidth / 2.0f;
  const float rise = lineHeight / 2.0f;
  batch_.Fan(batch_.white(), {{ToScreen(item.world, {at.x - half, at.y - rise}), {0, 0}, color},
                              {ToScreen(item.world, {at.x + half, at.y - rise}), {1, 0}, color},
                              {ToScreen(item.world, {at.x + half, at.y + rise}), {1, 1}, color},
                              {ToScreen(item.world, {at.x - half, at.y + rise}), {0, 1}, color}});
}

// Particles live in world space, which on a canvas is screen pixels; their size is in the
// canvas's units, so they grow with its scale.
void CanvasRenderer::DrawParticles(const ParticleSystem& system, const CanvasItem& item) {
  particles_.resize(static_cast<std::size_t>(system.particleCount()));
  const int count = system.GetParticles(particles_);
  const float scale = PixelsPerUnit(item.world);
  for (int i = 0; i < count; ++i) {
    const Particle& p = particles_[static_cast<std::size_t>(i)];
    Color color = system.ColorOf(p);
    color.a *= item.alpha;
    const float half = system.SizeOf(p) * scale / 2.0f;
    batch_.Quad(*particleDot_, {p.position.x - half, p.position.y - half},
                {p.position.x + half, p.position.y + half}, {0, 0}, {1, 1}, color);
  }
}

// Particle effects live in their widget's space: each picture is a square there, carried to the
// screen with the widget, so it turns and scales with the panel.
void CanvasRenderer::DrawParticleEffect(const ParticleEffect& effect, const CanvasItem& item) {
  const GlTexture& texture = effect.sprite ? sprites_.Get(effect.sprite) : *particleDot_;
  for (const Particle& p : effect.particles()) {
    Color color = effect.ColorOf(p);
    color.a *= item.alpha;
    if (color.a <= 0.0f) continue;
    const float half = effect.SizeOf(p) / 2.0f;
    const Vector2 at{p.position.x, p.position.y};
    fan_.clear();
    fan_.push_back({ToScreen(item.world, at + Vector2{-half, -half}), {0, 1}, color});
    fan_.push_back({ToScreen(item.world, at + Vector2{half, -half}), {1, 1}, color});
    fan_.push_back({ToScreen(item.world, at + Vector2{half, half}), {1, 0}, color});
    fan_.push_back({ToScreen(item.world, at + Vector2{-half, half}), {0, 0}, color});
    batch_.Fan(texture, fan_);
  }
}

}  // namespace engine
