/*
 * Keeps a framebuffer with colour and depth for each render texture, keyed by the texture's
 * address. Begin clears out entries whose texture has died, builds or resizes the one asked for
 * and leaves it bound for drawing. Find reaches the same map through a file-wide pointer to the
 * latest instance.
 */
#include "engine/window/RenderTargets.h"

#include <algorithm>

namespace engine {

namespace {

// The living renderer's targets, so canvases drawn after the scene can show them.
const RenderTargets* current = nullptr;

}  // namespace

RenderTargets::RenderTargets() { current = this; }

RenderTargets::~RenderTargets() {
  for (auto& [key, target] : targets_) Release(target);
  // A newer instance may have taken over the pointer, and must keep it when an older one goes.
  if (current == this) current = nullptr;
}

void RenderTargets::Release(Target& target) {
  // GL ignores the name 0, so a target that was never built can be released too.
  glDeleteFramebuffers(1, &target.framebuffer);
  glDeleteRenderbuffers(1, &target.depth);
  target.color.reset();
}

void RenderTargets::DropExpired() {
  for (auto it = targets_.begin(); it != targets_.end();) {
    if (it->second.texture.expired()) {
      Release(it->second);
      it = targets_.erase(it);
    } else {
      ++it;
    }
  }
}

void RenderTargets::Begin(const std::shared_ptr<RenderTexture>& texture) {
  // Must come before the lookup: a new texture can get the address of a dead one and would
  // otherwise meet its old entry.
  DropExpired();
  Target& target = targets_[texture.get()];
  // A size of zero or less becomes one pixel.
  const int width = std::max(texture->width, 1);
  const int height = std::max(texture->height, 1);
  if (!target.color || target.color->width() != width || target.color->height() != height) {
    Release(target);
    target.texture = texture;
    target.color = std::make_unique<GlTexture>(width, height, nullptr);
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color->id(),
                           0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, width, height);
}

const GlTexture* RenderTargets::Find(const RenderTexture* texture) {
  if (!current || !texture) return nullptr;
  const auto found = current->targets_.find(texture);
  // Entries are dropped only in Begin, so a dead texture's entry may still be here, under an
  // address since reused.
  if (found == current->targets_.end() || found->second.texture.expired()) return nullptr;
  return found->second.color.get();
}

}  // namespace engine
