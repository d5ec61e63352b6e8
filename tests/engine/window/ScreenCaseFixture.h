#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/window/WindowFixture.h"

// One screen to draw: what shows it, and the screen size it is drawn at.
struct ScreenCase {
  const char* name;
  void (*show)();
  int width;
  int height;
};

// Draws each case's screen into the window's lower-left corner at the case's size (after the
// fixture's full-window frame) and writes it out beside the build for a person to look at.
class ScreenCaseFixture : public WindowFixture, public ::testing::WithParamInterface<ScreenCase> {
 public:
  static void WriteForViewing(const engine::Screenshot& shot, const std::string& name) {
    const auto folder = std::filesystem::path("build") / "screens";
    std::filesystem::create_directories(folder);
    shot.WritePng(folder / (name + ".png"));
  }

 protected:
  // `frames` lets what opens with the screen settle before the picture is taken.
  engine::Screenshot Draw(int frames) {
    const ScreenCase& c = GetParam();
    engine::Screen::SetResolution(c.width, c.height);
    engine::FrameLoop::AddHook(engine::FramePhase::Render,
                               [this, c] { renderer->Render(c.width, c.height); });
    c.show();
    Step(frames);
    engine::Screenshot shot = engine::Screenshot::Capture(c.width, c.height);
    WriteForViewing(shot, c.name);
    return shot;
  }
};
