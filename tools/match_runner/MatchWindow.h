#pragma once
#include <memory>

#include "MatchRunner.h"

namespace engine {
class FrameRenderer;
class Window;
}  // namespace engine

// Shows a runner's match in a window at the game's pace: each frame drawn and presented, the
// window's events taken in, and with a person playing, its mouse and keys fed as the fingers.
class MatchWindow {
 public:
  // Hooks itself into the options' frame callbacks; it must outlive the run.
  explicit MatchWindow(MatchRunOptions& options);
  ~MatchWindow();
  MatchWindow(const MatchWindow&) = delete;
  MatchWindow& operator=(const MatchWindow&) = delete;

 private:
  bool BeforeFrame(bool manual);
  void AfterFrame();

  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::FrameRenderer> renderer_;
  bool sized_ = false;
};
