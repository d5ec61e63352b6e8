#include "engine/window/SceneTarget.h"

#include <algorithm>
#include <cmath>

namespace engine {

SceneTarget::SceneTarget(float scale) : scale_(std::clamp(scale, 0.25f, 1.0f)) {}

SceneTarget::~SceneTarget() { Release(); }

void SceneTarget::Release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
}

void SceneTarget::Begin(int screenWidth, int screenHeight) {
  if (screenWidth != screenWidth_ || screenHeight != screenHeight_ || framebuffer_ == 0) {
    Release();
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    width_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(screenWidth) * scale_)));
    height_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(screenHeight) * scale_)));
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

void SceneTarget::Resolve() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, screenWidth_, screenHeight_, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
