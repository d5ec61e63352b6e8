#pragma once
#include <epoxy/gl.h>

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/window/GlProgram.h"
#include "engine/window/TriangleStream.h"

namespace engine {

class GlTexture;

// Textured, coloured triangles in screen pixels (origin bottom-left), gathered and drawn in as
// few calls as the textures allow: a shape joins an earlier batch of its texture when nothing
// drawn since overlaps it, so interleaved sprites, glyphs and plain shapes that lie side by side
// draw one call per texture and still look as if drawn in order. Clipping is cut on the CPU,
// so masked widgets batch with the rest instead of breaking the batch for a scissor change.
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

  // Gathering touches no GL state: the shapes of a frame can be built while the driver still
  // draws the 3D view, and reach the screen at End.
  void Begin(int screenWidth, int screenHeight);
  // What follows is cut to `clip` (screen pixels); nullptr draws everything.
  void SetClip(const Rect* clip);
  // A convex fan around the first vertex.
  void Fan(const GlTexture& texture, std::span<const Vertex> fan);
  void Fan(const GlTexture& texture, std::initializer_list<Vertex> fan) {
    Fan(texture, std::span<const Vertex>(fan.begin(), fan.size()));
  }
  void Quad(const GlTexture& texture, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
            Color color);
  void End();
  // A 1x1 white texture for untextured shapes.
  const GlTexture& white() const { return *white_; }
  int drawCalls() const { return drawCalls_; }

 private:
  struct Batch {
    const GlTexture* texture = nullptr;
    std::vector<Vertex> vertices;
    std::vector<Rect> shapes;  // bounds of each shape in it
  };

  // The batch a shape with these bounds may join without changing what shows.
  Batch& BatchFor(const GlTexture& texture, const Rect& bounds);
  void Add(const GlTexture& texture, std::span<const Vertex> fan);
  void UseProgram() const;
  void Flush();

  GlProgram program_;
  TriangleStream triangles_ = TriangleStream::Of<Vertex>();
  std::vector<Batch> batches_;
  std::size_t batchesUsed_ = 0;  // kept allocated from frame to frame
  std::vector<Vertex> clipA_;
  std::vector<Vertex> clipB_;
  std::vector<Vertex> uploaded_;  // every batch's triangles, one after the other
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  bool clipped_ = false;
  Rect clip_;
  std::unique_ptr<GlTexture> white_;
  int drawCalls_ = 0;
};

}  // namespace engine
