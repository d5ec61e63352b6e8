/*
 * Drives frames around a window, either in real time or for a fixed count that ends in a PNG. Both
 * loops pump events, feed input and run a frame; drawing happens in a hook on the Render phase,
 * which the constructor adds and the destructor removes.
 */
#include "engine/window/GameWindow.h"

#include <algorithm>
#include <chrono>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Runtime.h"
#include "engine/window/MixerAudioBackend.h"
#include "engine/window/Screenshot.h"
#include "engine/window/WindowError.h"

namespace engine {

GameWindow::GameWindow(const WindowSettings& settings)
    : window_(std::make_unique<Window>(settings)), renderer_(std::make_unique<FrameRenderer>()) {
  // The hook captures this, so it must be removed before the renderer and window are destroyed.
  renderHook_ = FrameLoop::AddHook(FramePhase::Render, [this] {
    if (++sinceDrawn_ < drawEvery_) return;
    sinceDrawn_ = 0;
    renderer_->Render(window_->width(), window_->height());
  });
}

void GameWindow::DrawEvery(int frames) {
  drawEvery_ = std::max(1, frames);
  // Makes the next Render phase draw: with 3 the counter starts at 2, reaches 3 and draws, then
  // skips two frames.
  sinceDrawn_ = drawEvery_ - 1;
}

GameWindow::~GameWindow() {
  FrameLoop::RemoveHook(renderHook_);
  // Releasing GL objects needs the window's context, so the renderer goes first.
  renderer_.reset();
  window_.reset();
}

void GameWindow::StartAudio() {
  try {
    AudioSystem::Install(std::make_shared<MixerAudioBackend>());
  } catch (const WindowError& e) {
    Log::Warning(std::string("no sound: ") + e.what());
  }
}

void GameWindow::Run(int maxFrames) {
  StartAudio();
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  for (int frame = 0; maxFrames == 0 || frame < maxFrames; ++frame) {
    if (!window_->PumpEvents() || Application::isQuitting()) break;
    window_->FeedInput();
    const Clock::time_point now = Clock::now();
    const float delta = std::chrono::duration<float>(now - last).count();
    last = now;
    FrameLoop::RunFrame(delta);
    window_->Present();
  }
  // Reached without a quit when the window closed or maxFrames ran out.
  if (!Application::isQuitting()) Application::Quit();
}

void GameWindow::RenderToFile(const std::filesystem::path& file, int frames) {
  for (int frame = 0; frame < std::max(frames, 1); ++frame) {
    window_->PumpEvents();
    window_->FeedInput();
    Runtime::Step();
    // The last frame is read back before it is shown: after a swap the back buffer is undefined.
    if (frame + 1 < frames) window_->Present();
  }
  Screenshot::Capture(window_->width(), window_->height()).WritePng(file);
}

}  // namespace engine
