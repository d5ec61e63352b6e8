/*
 * Keeps an off-screen colour texture and depth buffer at a scaled size, and copies the colour to
 * the window with a shader that needs no vertex data. Begin must come first in a frame: it builds
 * or reuses the attachments, binds them and records the window size that Resolve later uses for
 * its viewport. Begin does not clear, so the caller does that before drawing.
 */
#include "engine/window/SceneTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/window/LeakCheckPause.h"

namespace engine {

namespace {

// Two triangles over the whole window, their corners made from the vertex number.
constexpr const char* kStretchVertex = R"(#version 330 core
const vec2 kCorners[6] = vec2[6](vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 0), vec2(1, 1),
                                 vec2(0, 1));
out vec2 vUv;
void main() {
  vUv = kCorners[gl_VertexID];
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kStretchFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 outColor;
void main() { outColor = texture(uScene, vUv); })";

}  // namespace

// The scale is held to 0.25..1, so the target is never larger than the window on either axis.
SceneTarget::SceneTarget(float scale)
    : stretch_(kStretchVertex, kStretchFragment), scale_(std::clamp(scale, 0.25f, 1.0f)) {
  glGenVertexArrays(1, &emptyArray_);
}

SceneTarget::~SceneTarget() {
  Release();
  glDeleteVertexArrays(1, &emptyArray_);
}

// Deleting the name 0 is ignored by OpenGL, so this also works before the first Begin. Zeroing the
// names afterwards makes Begin build a new set.
void SceneTarget::Release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &color_);
  glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
}

void SceneTarget::Begin(int screenWidth, int screenHeight) {
  if (screenWidth != screenWidth_ || screenHeight != screenHeight_ || framebuffer_ == 0) {
    Release();
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
    // A 1280 by 720 window at scale 0.8 gives 1024 by 576. The floor of 1 keeps the attachments
    // from having a zero size when the window has none.
    width_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(screenWidth) * scale_)));
    height_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(screenHeight) * scale_)));
    // Blue first in memory is the order the driver's rectangle path reads.
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    // The texture has one level only, and the default minifying filter expects mipmaps, without
    // which the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

void SceneTarget::Resolve() const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screenWidth_, screenHeight_);
  // The depth test, culling and blending stay off after this call, so a later 3D pass has to
  // enable what it needs.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  stretch_.Use();
  glUniform1i(stretch_.Uniform("uScene"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, color_);
  // The core profile refuses a draw without a vertex array bound, even when the shader reads no
  // attributes.
  glBindVertexArray(emptyArray_);
  {
    const LeakCheckPause pause;  // the driver builds its shader variants at a first draw
    glDrawArrays(GL_TRIANGLES, 0, 6);
  }
  glBindVertexArray(0);
}

}  // namespace engine
