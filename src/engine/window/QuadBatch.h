#pragma once
#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/window/GlProgram.h"
#include "engine/window/TriangleStream.h"

namespace engine {

class GlTexture;

// Textured, coloured triangles in screen pixels (origin bottom-left), gathered and drawn in as
// few calls as the texture changes allow.
class QuadBatch {
 public:
  struct Vertex {
    Vector2 position;
    Vector2 uv;
    Color color;
  };

  QuadBatch();
  ~QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;

  void Begin(int screenWidth, int screenHeight);
  // A fan around the first vertex.
  void Fan(const GlTexture& texture, const std::vector<Vertex>& fan);
  void Quad(const GlTexture& texture, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
            Color color);
  void End();
  // A 1x1 white texture for untextured shapes.
  const GlTexture& white() const { return *white_; }
  int drawCalls() const { return drawCalls_; }

 private:
  void Use(const GlTexture& texture);
  void Flush();

  GlProgram program_;
  TriangleStream triangles_ = TriangleStream::Of<Vertex>();
  std::vector<Vertex> vertices_;
  const GlTexture* texture_ = nullptr;
  std::unique_ptr<GlTexture> white_;
  int drawCalls_ = 0;
};

}  // namespace engine
