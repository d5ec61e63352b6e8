#include "engine/window/CanvasRenderer.h"

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/RenderTargets.h"
#include "engine/window/TextLayout.h"

namespace engine {

namespace {

Vector2 ToScreen(const Matrix4x4& world, Vector2 local) {
  const Vector3 p = world.MultiplyPoint3x4({local.x, local.y, 0.0f});
  return {p.x, p.y};
}

Color Faded(Color color, float alpha) {
  color.a *= alpha;
  return color;
}

// Screen pixels per local unit along the rectangle's x axis.
float PixelsPerUnit(const Matrix4x4& world) {
  return world.MultiplyVector({1.0f, 0.0f, 0.0f}).magnitude();
}

}  // namespace

void CanvasRenderer::Draw(int screenWidth, int screenHeight) {
  batch_.Begin(screenWidth, screenHeight);
  for (Canvas* canvas : Canvas::SortedCanvases()) {
    items_.clear();
    canvas->Collect(items_);
    for (const CanvasItem& item : items_) {
      if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
        DrawImage(*image, item);
      } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
        DrawText(*text, item);
      } else if (const auto* raw = dynamic_cast<const RawImage*>(item.graphic)) {
        DrawRawImage(*raw, item);
      }
    }
  }
  batch_.End();
}

void CanvasRenderer::DrawImage(const Image& image, const CanvasItem& item) {
  const Color color = Faded(image.color, item.alpha);
  if (color.a <= 0.0f) return;
  const std::vector<Vector2> polygon = image.FillPolygon();
  if (polygon.size() < 3) return;
  const Rect r = image.rectTransform().rect();
  const GlTexture& texture = image.sprite ? sprites_.Get(image.sprite) : batch_.white();
  std::vector<QuadBatch::Vertex> fan;
  fan.reserve(polygon.size());
  for (const Vector2& p : polygon) {
    const float u = r.width != 0.0f ? (p.x - r.xMin()) / r.width : 0.0f;
    const float v = r.height != 0.0f ? (p.y - r.yMin()) / r.height : 0.0f;
    // Pictures keep their top row first, so v runs downwards.
    fan.push_back({ToScreen(item.world, p), {u, 1.0f - v}, color});
  }
  batch_.Fan(texture, fan);
}

// A camera's picture keeps GL's bottom row first, so v runs upwards as in the uv rectangle.
void CanvasRenderer::DrawRawImage(const RawImage& image, const CanvasItem& item) {
  const Color color = Faded(image.color, item.alpha);
  const GlTexture* texture = RenderTargets::Find(image.texture.get());
  if (color.a <= 0.0f || !texture) return;
  const Rect r = image.rectTransform().rect();
  const Rect uv = image.uvRect;
  batch_.Fan(*texture,
             {{ToScreen(item.world, r.min()), {uv.xMin(), uv.yMin()}, color},
              {ToScreen(item.world, {r.xMax(), r.yMin()}), {uv.xMax(), uv.yMin()}, color},
              {ToScreen(item.world, r.max()), {uv.xMax(), uv.yMax()}, color},
              {ToScreen(item.world, {r.xMin(), r.yMax()}), {uv.xMin(), uv.yMax()}, color}});
}

void CanvasRenderer::DrawText(const Text& text, const CanvasItem& item) {
  if (text.text.empty()) return;
  std::vector<TextRun> runs = Text::ParseRuns(text.text, text.color, text.richText);
  for (TextRun& run : runs) run.color.a *= item.alpha;
  const std::vector<GlyphQuad> quads =
      LayoutText(atlas_, runs, text.fontSize, PixelsPerUnit(item.world),
                 text.rectTransform().rect(), text.alignment);
  if (quads.empty()) return;
  const GlTexture& texture = atlas_.texture();
  for (const GlyphQuad& q : quads) {
    const Vector2 a = ToScreen(item.world, q.min);
    const Vector2 b = ToScreen(item.world, {q.max.x, q.min.y});
    const Vector2 c = ToScreen(item.world, q.max);
    const Vector2 d = ToScreen(item.world, {q.min.x, q.max.y});
    batch_.Fan(texture, {{a, q.uvMin, q.color},
                         {b, {q.uvMax.x, q.uvMin.y}, q.color},
                         {c, q.uvMax, q.color},
                         {d, {q.uvMin.x, q.uvMax.y}, q.color}});
  }
}

}  // namespace engine
