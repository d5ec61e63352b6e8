#pragma once
#include <filesystem>
#include <memory>

#include "engine/scene/FrameLoop.h"
#include "engine/window/FrameRenderer.h"
#include "engine/window/Window.h"

namespace engine {

// The desktop game's frame loop around a window: events become the frame's input, the frame
// runs, its Render phase draws, and the picture is shown.
class GameWindow {
 public:
  // Throws WindowError when the window cannot open.
  explicit GameWindow(const WindowSettings& settings = {});
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Frames driven by real time until the window closes, the game quits or `maxFrames` have run
  // (0: no limit). Sound plays through the mixer when a sound device opens.
  void Run(int maxFrames = 0);
  // `frames` frames (at least one) at the headless runtime's fixed frame time, the last one
  // written to `file` as PNG.
  void RenderToFile(const std::filesystem::path& file, int frames);

  Window& window() { return *window_; }
  // Draws one frame in `frames` (at least 1): a long stretch nobody watches need not draw every
  // frame. The frames run all the same.
  void DrawEvery(int frames);

 private:
  void StartAudio();

  std::unique_ptr<Window> window_;
  std::unique_ptr<FrameRenderer> renderer_;
  FrameHookId renderHook_ = 0;
  int drawEvery_ = 1;
  int sinceDrawn_ = 0;
};

}  // namespace engine
