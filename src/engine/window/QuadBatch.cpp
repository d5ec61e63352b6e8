#include "engine/window/QuadBatch.h"

#include <cstdint>

#include "engine/window/GlTexture.h"

namespace engine {

namespace {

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

}  // namespace

QuadBatch::QuadBatch() : program_(kVertex, kFragment) {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = std::make_unique<GlTexture>(1, 1, white);
}

QuadBatch::~QuadBatch() = default;

void QuadBatch::Begin(int screenWidth, int screenHeight) {
  program_.Use();
  glUniform2f(program_.Uniform("uScreen"), static_cast<float>(screenWidth),
              static_cast<float>(screenHeight));
  glUniform1i(program_.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  texture_ = nullptr;
  drawCalls_ = 0;
}

void QuadBatch::Use(const GlTexture& texture) {
  if (texture_ == &texture) return;
  Flush();
  texture_ = &texture;
}

void QuadBatch::Fan(const GlTexture& texture, const std::vector<Vertex>& fan) {
  if (fan.size() < 3) return;
  Use(texture);
  for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
    vertices_.push_back(fan[0]);
    vertices_.push_back(fan[i]);
    vertices_.push_back(fan[i + 1]);
  }
}

void QuadBatch::Quad(const GlTexture& texture, Vector2 min, Vector2 max, Vector2 uvMin,
                     Vector2 uvMax, Color color) {
  Use(texture);
  const Vertex a{min, uvMin, color};
  const Vertex b{{max.x, min.y}, {uvMax.x, uvMin.y}, color};
  const Vertex c{max, uvMax, color};
  const Vertex d{{min.x, max.y}, {uvMin.x, uvMax.y}, color};
  vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void QuadBatch::Flush() {
  if (vertices_.empty() || !texture_) return;
  texture_->Bind();
  triangles_.Draw(vertices_);
  vertices_.clear();
  ++drawCalls_;
}

void QuadBatch::End() {
  Flush();
  texture_ = nullptr;
}

}  // namespace engine
