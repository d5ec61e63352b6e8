/*
 * Drives a window from the runner's two frame callbacks: events and manual input go in before a
 * frame, drawing, presenting and the pacing sleep follow it.
 */
#include "MatchWindow.h"

#include <chrono>
#include <thread>

#include "engine/window/FrameRenderer.h"
#include "engine/window/Window.h"
#include "engine/window/WindowSettings.h"

namespace {

constexpr std::chrono::microseconds kFrame{16667};

}  // namespace

MatchWindow::MatchWindow(MatchRunOptions& options)
    : window_(std::make_unique<engine::Window>(engine::WindowSettings{})),
      renderer_(std::make_unique<engine::FrameRenderer>()) {
  const bool manual = options.manual;
  options.beforeFrame = [this, manual] { return BeforeFrame(manual); };
  options.afterFrame = [this] { AfterFrame(); };
}

// Defaulted here because the unique_ptr members need the complete types to delete them.
MatchWindow::~MatchWindow() = default;

bool MatchWindow::BeforeFrame(bool manual) {
  // The runner's fresh start forgot the screen's size.
  if (!sized_) {
    window_->SyncSize();
    sized_ = true;
  }
  if (!window_->PumpEvents()) return false;
  if (manual) window_->FeedInput();
  return true;
}

void MatchWindow::AfterFrame() {
  // Taken before drawing, so 5 ms of rendering leaves about 11.7 ms to sleep, and an overrun none.
  const auto begin = std::chrono::steady_clock::now();
  renderer_->Render(window_->width(), window_->height());
  window_->Present();
  std::this_thread::sleep_until(begin + kFrame);
}
