#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/FrameLoop.h"
#include "engine/window/FrameRenderer.h"
#include "engine/window/Screenshot.h"
#include "engine/window/Window.h"

// Draws a model template side-on with the game's own renderer into a hidden window and keeps
// the picture as an icon with a transparent background.
class WeaponIconRenderer {
 public:
  // The icon's size in pixels; the model is drawn at twice that and scaled down for smooth edges.
  WeaponIconRenderer(int width, int height);
  ~WeaponIconRenderer();
  WeaponIconRenderer(const WeaponIconRenderer&) = delete;
  WeaponIconRenderer& operator=(const WeaponIconRenderer&) = delete;

  // Throws ContentError when the template is missing.
  engine::Screenshot Render(const std::string& templatePath);

 private:
  engine::Screenshot Downscaled(const engine::Screenshot& shot) const;

  int width_;
  int height_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::FrameRenderer> renderer_;
  engine::FrameHookId hook_ = 0;
};
