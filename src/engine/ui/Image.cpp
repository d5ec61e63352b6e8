/*
 * Turns an image's rectangle, sprite and fill settings into convex fans of textured vertices.
 * drawnRect fixes the area, then BuildMesh takes one of three routes: nine cells for a sliced
 * sprite with a border, one quad with repeating coordinates for a tiled one, and otherwise the
 * outline from FillPolygon. Radial fills get that outline from Sector, which sweeps a ray around a
 * point of the rectangle. The material's scale and offset come last, so they act on all three
 * routes.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(Image)

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

std::vector<Vector2> Box(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Where a ray from `c` at `degrees` leaves the rectangle.
Vector2 Exit(const Rect& r, Vector2 c, float degrees) {
  const Vector2 d{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
  // The nearest side the ray heads for wins; `c` must lie in the rectangle or on its edge. The
  // 1e-6 threshold matters for a `c` on an edge: at 90 degrees from a left corner the cosine can
  // round to a tiny negative, which would give t = 0 and leave the point on the corner.
  float t = std::numeric_limits<float>::infinity();
  if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
  return {c.x + d.x * t, c.y + d.y * t};
}

// The part of `r` swept from `c` by `sweep` degrees (negative: clockwise) from `start`.
std::vector<Vector2> Sector(const Rect& r, Vector2 c, float start, float sweep) {
  const float span = std::abs(sweep);
  const float sign = sweep < 0.0f ? -1.0f : 1.0f;
  std::vector<std::pair<float, Vector2>> edge{{0.0f, Exit(r, c, start)},
                                              {span, Exit(r, c, start + sweep)}};
  for (Vector2 corner :
       {r.min(), Vector2{r.xMax(), r.yMin()}, r.max(), Vector2{r.xMin(), r.yMax()}}) {
    const Vector2 v = corner - c;
    // A radial fill of 90 degrees turns around a corner, and that corner has no direction from
    // itself.
    if (v.sqrMagnitude() < 1e-8f) continue;
    // Degrees from the start, measured along the sweep: with start 90 and sweep -90, a corner at
    // 45 gives 45 and is kept. fmod keeps the sign of its argument, hence the second pass to reach
    // 0..360.
    float rel = (std::atan2(v.y, v.x) / kDegToRad - start) * sign;
    rel = std::fmod(std::fmod(rel, 360.0f) + 360.0f, 360.0f);
    if (rel > 1e-4f && rel < span - 1e-4f) edge.emplace_back(rel, corner);
  }
  std::sort(edge.begin(), edge.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  // A clockwise sweep collects its points clockwise; reversed, the outline is counter-clockwise
  // like the others.
  if (sign < 0.0f) std::reverse(edge.begin(), edge.end());
  std::vector<Vector2> polygon{c};
  for (const auto& [rel, point] : edge) polygon.push_back(point);
  return polygon;
}

// Picture units per local unit, as SetNativeSize sizes an image.
float UnitsPerPixel(const Sprite& sprite) { return 100.0f / sprite.pixelsPerUnit; }

// Keeps the sum of fanSizes equal to the number of vertices, which is how fans are told apart.
void AddFan(ImageMesh& mesh, std::initializer_list<ImageVertex> fan) {
  mesh.vertices.insert(mesh.vertices.end(), fan);
  mesh.fanSizes.push_back(static_cast<int>(fan.size()));
}

}  // namespace

Rect Image::drawnRect() const {
  const Rect r = rectTransform().rect();
  const bool keepsAspect = type == ImageType::Simple || type == ImageType::Filled;
  if (!preserveAspect || !keepsAspect || !sprite || sprite->width <= 0 || sprite->height <= 0) {
    return r;
  }
  const float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
  Vector2 size{r.width, r.width / aspect};
  // A 200x100 sprite in a 100x100 rectangle first gets 100x50, which fits; a 100x200 one gets
  // 100x200, too tall, and becomes 50x100.
  if (size.y > r.height) size = {r.height * aspect, r.height};
  const Vector2 pivot = rectTransform().pivot();
  return {r.x + (r.width - size.x) * pivot.x, r.y + (r.height - size.y) * pivot.y, size.x, size.y};
}

void Image::BuildMesh(ImageMesh& mesh) const {
  mesh.Clear();
  const Rect r = drawnRect();
  if (type == ImageType::Sliced && sprite && sprite->hasBorder()) {
    AddSliced(mesh, r);
  } else if (type == ImageType::Tiled && sprite && sprite->width > 0 && sprite->height > 0) {
    const Vector2 tile = sprite->size() * UnitsPerPixel(*sprite);
    // A 300 wide rectangle with 100 wide tiles gives u from 0 to 3, so one quad shows three
    // copies.
    const Vector2 repeat{r.width / tile.x, r.height / tile.y};
    AddFan(mesh, {{r.min(), {0, 0}},
                  {{r.xMax(), r.yMin()}, {repeat.x, 0}},
                  {r.max(), repeat},
                  {{r.xMin(), r.yMax()}, {0, repeat.y}}});
    mesh.repeats = true;
  } else {
    const std::vector<Vector2> polygon = FillPolygon(r);
    if (polygon.size() < 3) return;
    for (const Vector2& p : polygon) {
      // Measured over the whole rectangle, not the polygon, so a partial fill crops the picture:
      // half a horizontal fill from the left has u from 0 to 0.5.
      const float u = r.width != 0.0f ? (p.x - r.xMin()) / r.width : 0.0f;
      const float v = r.height != 0.0f ? (p.y - r.yMin()) / r.height : 0.0f;
      mesh.vertices.push_back({p, {u, v}});
    }
    mesh.fanSizes.push_back(static_cast<int>(polygon.size()));
  }
  if (!material) return;
  const Vector2 scale = material->mainTextureScale();
  const Vector2 offset = material->mainTextureOffset();
  if (scale == Vector2{1.0f, 1.0f} && offset == Vector2::zero()) return;
  for (ImageVertex& vertex : mesh.vertices) {
    vertex.uv = {vertex.uv.x * scale.x + offset.x, vertex.uv.y * scale.y + offset.y};
  }
  mesh.repeats = true;
}

// Nine cells: the corners keep their size, the edges stretch one way, the centre both. When the
// rectangle is smaller than two borders, the borders shrink in proportion.
void Image::AddSliced(ImageMesh& mesh, const Rect& r) const {
  const Vector4 b = sprite->border;
  const float unit = UnitsPerPixel(*sprite);
  float left = b.x * unit, bottom = b.y * unit, right = b.z * unit, top = b.w * unit;
  // Borders of 30 and 10 in a width of 20 get k = 0.5 and become 15 and 5; the middle column is
  // then empty and skipped below.
  if (left + right > r.width && left + right > 0.0f) {
    const float k = r.width / (left + right);
    left *= k, right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0.0f) {
    const float k = r.height / (bottom + top);
    bottom *= k, top *= k;
  }
  const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
  const float w = static_cast<float>(sprite->width);
  const float h = static_cast<float>(sprite->height);
  // Taken from the unshrunk border, so a shrunk corner still shows its whole part of the picture.
  const float us[4] = {0.0f, b.x / w, 1.0f - b.z / w, 1.0f};
  const float vs[4] = {0.0f, b.y / h, 1.0f - b.w / h, 1.0f};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      AddFan(mesh, {{{xs[col], ys[row]}, {us[col], vs[row]}},
                    {{xs[col + 1], ys[row]}, {us[col + 1], vs[row]}},
                    {{xs[col + 1], ys[row + 1]}, {us[col + 1], vs[row + 1]}},
                    {{xs[col], ys[row + 1]}, {us[col], vs[row + 1]}}});
    }
  }
}

void Image::SetFillAmount(float value) { fillAmount_ = std::clamp(value, 0.0f, 1.0f); }

void Image::SetSprite(const std::string& path) { sprite = Sprite::Load(path); }

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& rect = rectTransform();
  // The size delta is relative to the span between the anchors, so it is the plain size only once
  // they meet.
  rect.SetAnchorMax(rect.anchorMin());
  rect.SetSizeDelta(sprite->size() * (100.0f / sprite->pixelsPerUnit));
}

std::vector<Vector2> Image::FillPolygon() const { return FillPolygon(drawnRect()); }

std::vector<Vector2> Image::FillPolygon(const Rect& r) const {
  // Describe exposes fillAmount_ itself, past the clamp in SetFillAmount, so both ends are tested
  // as ranges.
  if (type != ImageType::Filled || fillAmount_ >= 1.0f) {
    return Box(r.xMin(), r.yMin(), r.xMax(), r.yMax());
  }
  if (fillAmount_ <= 0.0f) return {};
  const float f = fillAmount_;
  // Keeps the index inside the four-entry tables below; the straight fills take any origin but 1
  // as left or bottom.
  const int origin = std::clamp(fillOrigin, 0, 3);
  switch (fillMethod) {
    case FillMethod::Horizontal:
      return origin == 1 ? Box(r.xMax() - r.width * f, r.yMin(), r.xMax(), r.yMax())
                         : Box(r.xMin(), r.yMin(), r.xMin() + r.width * f, r.yMax());
    case FillMethod::Vertical:
      return origin == 1 ? Box(r.xMin(), r.yMax() - r.height * f, r.xMax(), r.yMax())
                         : Box(r.xMin(), r.yMin(), r.xMax(), r.yMin() + r.height * f);
    case FillMethod::Radial90: {
      const Vector2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
      const float inward[4] = {45.0f, 315.0f, 225.0f, 135.0f};
      const float cw = fillClockwise ? 1.0f : -1.0f;
      // Starts along one side of the corner and turns towards the other: clockwise from
      // bottom-left begins at 45 + 45 = 90 degrees, straight up, and a full sweep would end at 0.
      return Sector(r, corners[origin], inward[origin] + 45.0f * cw, -90.0f * f * cw);
    }
    case FillMethod::Radial180: {
      const Vector2 c = r.center();
      const Vector2 edges[4] = {{c.x, r.yMin()}, {r.xMin(), c.y}, {c.x, r.yMax()}, {r.xMax(), c.y}};
      const float inward[4] = {90.0f, 0.0f, 270.0f, 180.0f};
      const float cw = fillClockwise ? 1.0f : -1.0f;
      // Clockwise from the bottom edge begins at 90 + 90 = 180 degrees, to the left, and passes
      // over the top to the right.
      return Sector(r, edges[origin], inward[origin] + 90.0f * cw, -180.0f * f * cw);
    }
    case FillMethod::Radial360: {
      const float outward[4] = {270.0f, 180.0f, 90.0f, 0.0f};
      // Starts on the ray from the centre to the chosen edge: origin 0, clockwise, at a quarter
      // runs from 270 to 180 degrees, the bottom-left part.
      return Sector(r, r.center(), outward[origin], (fillClockwise ? -360.0f : 360.0f) * f);
    }
  }
  return {};
}

}  // namespace engine
