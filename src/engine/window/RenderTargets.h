#pragma once
#include <epoxy/gl.h>

#include <map>
#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/window/GlTexture.h"

namespace engine {

// The GPU side of the render textures cameras draw into: a colour texture and a depth buffer
// each, made on first use, remade when the size changes and dropped with their texture. The
// scene renderer owns them; canvases find the colour texture of a raw image through Find.
class RenderTargets {
 public:
  RenderTargets();
  ~RenderTargets();
  RenderTargets(const RenderTargets&) = delete;
  RenderTargets& operator=(const RenderTargets&) = delete;

  // Binds the texture's framebuffer and sets the viewport to its size.
  void Begin(const std::shared_ptr<RenderTexture>& texture);
  // The colour texture drawn last for `texture`; null before a camera drew into it or when no
  // scene renderer lives.
  static const GlTexture* Find(const RenderTexture* texture);

 private:
  struct Target {
    std::weak_ptr<RenderTexture> texture;
    std::unique_ptr<GlTexture> color;
    GLuint depth = 0;
    GLuint framebuffer = 0;
  };
  static void Release(Target& target);
  void DropExpired();

  std::map<const RenderTexture*, Target> targets_;
};

}  // namespace engine
