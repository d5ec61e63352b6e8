#include "engine/window/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/window/LeakCheckPause.h"
#include "engine/window/WindowError.h"

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& what) { throw WindowError(what + ": " + SDL_GetError()); }

// SDL's video and the GL driver load once and stay for the whole process: windows come and go
// (tests open many), and unloading the driver between them gains nothing.
void StartVideo() {
  static const bool started = [] {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot start SDL video");
    if (SDL_GL_LoadLibrary(nullptr) != 0) Fail("cannot load OpenGL");
    return true;
  }();
  (void)started;
}

// Typed text goes to the input field being edited, if any.
void Type(const std::string& typed) {
  if (InputField* field = InputField::Focused()) field->AppendInput(typed);
}

}  // namespace

Window::Window(const WindowSettings& settings) : touches_(settings.width, settings.height) {
  const LeakCheckPause pause;
  StartVideo();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The 3D view has a depth buffer of its own and the interface needs none; a window of colour
  // alone lets the software renderer draw its rectangles on its fixed-point path.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.width, settings.height, flags);
  if (!window_) Fail("cannot open the window");
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    SDL_DestroyWindow(window_);
    Fail("cannot create an OpenGL 3.3 context");
  }
  // Screenshots and benchmarks measure the renderer, not the display's refresh.
  SDL_GL_SetSwapInterval(settings.hidden ? 0 : 1);
  SyncSize();
}

Window::~Window() {
  const LeakCheckPause pause;
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
}

void Window::MakeCurrent() { SDL_GL_MakeCurrent(window_, context_); }

void Window::SyncSize() {
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  Screen::SetResolution(width_, height_, full);
  touches_.SetScreenSize(width_, height_);
}

bool Window::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
  return !closing_;
}

void Window::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    closing_ = true;
    return;
  }
  if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        SyncSize();
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        touches_.CancelAll();
        Application::SetFocus(false);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        Application::SetFocus(true);
        break;
      // A minimised window is the desktop's app in the background.
      case SDL_WINDOWEVENT_MINIMIZED:
        Application::SetPaused(true);
        break;
      case SDL_WINDOWEVENT_RESTORED:
        Application::SetPaused(false);
        break;
      default:
        break;
    }
    return;
  }
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
    ToggleFullScreen();
    return;
  }
  if (event.type == SDL_TEXTINPUT) Type(event.text.text);
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_BACKSPACE) Type("\b");
  if (event.type == SDL_KEYDOWN &&
      (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)) {
    if (InputField* field = InputField::Focused()) field->DeactivateInputField();
  }
  // Keys typed into a field are not moves; a key let go still releases the stick.
  if (event.type == SDL_KEYDOWN && InputField::Focused()) return;
  touches_.Handle(event);
}

void Window::FeedInput() { Input::Feed(touches_.TakeFrame()); }

void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::ToggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  SyncSize();
}

}  // namespace engine
