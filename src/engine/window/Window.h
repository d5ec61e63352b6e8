#pragma once
#include <SDL2/SDL_video.h>

#include "engine/window/TouchMapper.h"
#include "engine/window/WindowSettings.h"

namespace engine {

// The desktop window with its OpenGL 3.3 core context. Its drawable size is the game's Screen
// size, and its events become the frame's input. F11 toggles full screen.
class Window {
 public:
  // Throws WindowError when SDL's video or the GL context cannot start.
  explicit Window(const WindowSettings& settings = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Takes the pending events into the mapper; false once the window is asked to close.
  bool PumpEvents();
  // Feeds the frame the events added up to (call once before each frame).
  void FeedInput();
  void Present();
  void ToggleFullScreen();
  // Tells Screen and the touch mapper the drawable size; also after static state was reset.
  void SyncSize();
  // Draws into this window again after another window's context was made current.
  void MakeCurrent();

  int width() const { return width_; }
  int height() const { return height_; }
  TouchMapper& touches() { return touches_; }

 private:
  void Handle(const SDL_Event& event);

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool closing_ = false;
  TouchMapper touches_;
};

}  // namespace engine
