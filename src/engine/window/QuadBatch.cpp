/*
 * Turns convex fans in screen pixels into triangle lists grouped by texture, held in memory until
 * End uploads them together and draws one range per batch. A frame runs Begin, then SetClip and
 * Fan or Quad as needed, then End. Fan cuts a shape to the current clip, and Add passes its bounds
 * to BatchFor, which picks the batch that keeps the drawing order. Batches hold plain pointers to
 * their textures, so a texture must outlive the End that draws it.
 */
#include "engine/window/QuadBatch.h"

#include <algorithm>
#include <cstdint>

#include "engine/window/GlTexture.h"

namespace engine {

namespace {

using Vertex = QuadBatch::Vertex;

// Pixels become clip coordinates from -1 to 1: on a screen 800 wide, x = 200 gives 200 / 800 * 2 -
// 1 = -0.5.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
})";

constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vColor; })";

Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
  const auto mix = [t](float x, float y) { return x + (y - x) * t; };
  return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
          {mix(a.uv.x, b.uv.x), mix(a.uv.y, b.uv.y)},
          {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
           mix(a.color.a, b.color.a)}};
}

// One edge of the clip rectangle: `axis` 0 is x, 1 is y; `keepBelow` keeps what lies under
// `limit`. The polygon stays convex and in order.
void CutEdge(const std::vector<Vertex>& in, std::vector<Vertex>& out, int axis, float limit,
             bool keepBelow) {
  out.clear();
  const auto side = [&](const Vertex& v) {
    const float c = axis == 0 ? v.position.x : v.position.y;
    return keepBelow ? limit - c : c - limit;
  };
  // Walks the edges a to b, wrapping from the last vertex to the first. Vertices on the kept side
  // or exactly on the limit stay, and an edge that changes sides adds its crossing point, so one
  // cut can lengthen a convex polygon by one vertex.
  for (std::size_t i = 0; i < in.size(); ++i) {
    const Vertex& a = in[i];
    const Vertex& b = in[(i + 1) % in.size()];
    const float da = side(a);
    const float db = side(b);
    if (da >= 0.0f) out.push_back(a);
    // The signs differ here, so da - db is never zero. With da = 3 and db = -1 the crossing lies
    // at t = 3 / 4 of the way from a to b, and uv and colour are taken at the same point.
    if ((da >= 0.0f) != (db >= 0.0f)) out.push_back(Lerp(a, b, da / (da - db)));
  }
}

bool AnyOverlaps(const std::vector<Rect>& shapes, const Rect& bounds) {
  return std::any_of(shapes.begin(), shapes.end(),
                     [&](const Rect& shape) { return shape.Overlaps(bounds); });
}

}  // namespace

QuadBatch::QuadBatch() : program_(kVertex, kFragment) {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  // The fragment shader always multiplies by a texel; a white one leaves the vertex colour as it
  // is.
  white_ = std::make_unique<GlTexture>(1, 1, white);
}

QuadBatch::~QuadBatch() = default;

void QuadBatch::Begin(int screenWidth, int screenHeight) {
  screenWidth_ = screenWidth;
  screenHeight_ = screenHeight;
  batchesUsed_ = 0;
  clipped_ = false;
  drawCalls_ = 0;
}

void QuadBatch::SetClip(const Rect* clip) {
  clipped_ = clip != nullptr;
  // The rectangle is copied, so the caller's need not outlive this call.
  if (clip) clip_ = *clip;
}

void QuadBatch::Fan(const GlTexture& texture, std::span<const Vertex> fan) {
  if (fan.size() < 3) return;
  if (!clipped_) {
    Add(texture, fan);
    return;
  }
  // A shape wholly inside goes on uncut, which spares the copy and the four passes below.
  bool inside = true;
  for (const Vertex& v : fan) {
    const Vector2 p = v.position;
    if (p.x < clip_.xMin() || p.x > clip_.xMax() || p.y < clip_.yMin() || p.y > clip_.yMax()) {
      inside = false;
      break;
    }
  }
  if (inside) {
    Add(texture, fan);
    return;
  }
  // The two buffers swap roles at each cut, and after four cuts the result is back in clipA_. A
  // shape wholly outside ends up with no vertices and adds nothing.
  clipA_.assign(fan.begin(), fan.end());
  CutEdge(clipA_, clipB_, 0, clip_.xMin(), false);
  CutEdge(clipB_, clipA_, 0, clip_.xMax(), true);
  CutEdge(clipA_, clipB_, 1, clip_.yMin(), false);
  CutEdge(clipB_, clipA_, 1, clip_.yMax(), true);
  if (clipA_.size() >= 3) Add(texture, clipA_);
}

QuadBatch::Batch& QuadBatch::BatchFor(const GlTexture& texture, const Rect& bounds) {
  // Searches from the newest batch back. The texture is compared before the overlap because a
  // shape appended to its own batch is still drawn after those already in it. An overlap with
  // another texture's batch ends the search: joining anything earlier would put the new shape
  // underneath.
  for (std::size_t i = batchesUsed_; i-- > 0;) {
    Batch& batch = batches_[i];
    if (batch.texture == &texture) return batch;
    if (AnyOverlaps(batch.shapes, bounds)) break;
  }
  if (batchesUsed_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[batchesUsed_++];
  batch.texture = &texture;
  batch.vertices.clear();
  batch.shapes.clear();
  return batch;
}

void QuadBatch::Add(const GlTexture& texture, std::span<const Vertex> fan) {
  Vector2 lo = fan[0].position;
  Vector2 hi = fan[0].position;
  for (const Vertex& v : fan) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
  }
  Batch& batch = BatchFor(texture, Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y));
  batch.shapes.push_back(Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y));
  // A fan of n vertices makes n - 2 triangles around its first: a quad gives 0 1 2 and 0 2 3.
  for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
    batch.vertices.push_back(fan[0]);
    batch.vertices.push_back(fan[i]);
    batch.vertices.push_back(fan[i + 1]);
  }
  // The driver draws two triangles that make an upright rectangle on its fast rectangle path, but
  // only when it reads a draw's triangles in pairs: a fan of an odd count gets an empty triangle,
  // so the quads after it still pair up.
  if (fan.size() % 2 == 1) batch.vertices.insert(batch.vertices.end(), 3, fan[0]);
}

void QuadBatch::Quad(const GlTexture& texture, Vector2 min, Vector2 max, Vector2 uvMin,
                     Vector2 uvMax, Color color) {
  Fan(texture, {{min, uvMin, color},
                {{max.x, min.y}, {uvMax.x, uvMin.y}, color},
                {max, uvMax, color},
                {{min.x, max.y}, {uvMin.x, uvMax.y}, color}});
}

void QuadBatch::UseProgram() const {
  program_.Use();
  glUniform2f(program_.Uniform("uScreen"), static_cast<float>(screenWidth_),
              static_cast<float>(screenHeight_));
  glUniform1i(program_.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own source factor of one, so coverage adds up: alpha 0.5 drawn over 0 leaves
  // 0.5, where GL_SRC_ALPHA would leave 0.25.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void QuadBatch::Flush() {
  uploaded_.clear();
  for (std::size_t i = 0; i < batchesUsed_; ++i) {
    const std::vector<Vertex>& vertices = batches_[i].vertices;
    uploaded_.insert(uploaded_.end(), vertices.begin(), vertices.end());
  }
  if (!uploaded_.empty()) {
    UseProgram();
    triangles_.Upload(uploaded_);
  }
  // Counts vertices, and is right only because this loop visits the batches in the order they were
  // joined for the upload.
  std::size_t first = 0;
  for (std::size_t i = 0; i < batchesUsed_; ++i) {
    const Batch& batch = batches_[i];
    if (batch.vertices.empty()) continue;
    batch.texture->Bind();
    triangles_.DrawRange(first, batch.vertices.size());
    first += batch.vertices.size();
    ++drawCalls_;
  }
  batchesUsed_ = 0;
}

void QuadBatch::End() { Flush(); }

}  // namespace engine
