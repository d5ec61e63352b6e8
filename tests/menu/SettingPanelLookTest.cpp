// The settings panel drawn in a hidden window: the window, its rows and its texts are on screen.
// Each shot is also written to the temporary folder for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/FrameRenderer.h"
#include "engine/window/Screenshot.h"
#include "engine/window/Window.h"
#include "framework/mvc/HxMVCApplication.h"
#include "menu/SettingPanel.h"
#include "support/GameTest.h"

namespace {

using QM01::SettingOpenData;
using QM01::SettingPanel;

class SettingPanelLook : public GameTest {
 protected:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  void SetUp() override {
    GameTest::SetUp();
    setenv("LP_NUM_THREADS", "0", 0);
    // One window for the whole program: the software driver does not like a second.
    static engine::Window* const shared =
        new engine::Window(engine::WindowSettings{"test", kWidth, kHeight, false, true});
    window = shared;
    window->SyncSize();
    engine::Screen::SetResolution(kWidth, kHeight);
    engine::Screen::SetSafeArea({0, 0, kWidth, kHeight});
    renderer = std::make_unique<engine::FrameRenderer>();
    engine::FrameLoop::AddHook(engine::FramePhase::Render,
                               [this] { renderer->Render(window->width(), window->height()); });
    engine::SceneObject::Create("HxMVCApplication")
        ->AddComponent<HxFramework::MVC::HxMVCApplication>();
  }

  void TearDown() override {
    GameTest::TearDown();
    renderer.reset();
  }

  engine::Screenshot Shoot(const std::string& name, std::shared_ptr<engine::PanelData> data) {
    engine::PanelManager::Open<SettingPanel>(engine::UILayer::PopUp, std::move(data));
    Step(60);
    const auto shot = engine::Screenshot::Capture(window->width(), window->height());
    shot.WritePng(std::filesystem::temp_directory_path() / ("SettingPanel-" + name + ".png"));
    return shot;
  }

  // The share of the row of pixels at screen height y that is brighter than the background.
  static float LitShare(const engine::Screenshot& shot, int y) {
    int lit = 0;
    for (int x = 0; x < shot.width; ++x) {
      const engine::Color c = shot.At(x, y);
      lit += (c.r + c.g + c.b) > 0.9f ? 1 : 0;
    }
    return static_cast<float>(lit) / static_cast<float>(shot.width);
  }

  engine::Window* window = nullptr;
  std::unique_ptr<engine::FrameRenderer> renderer;
};

TEST_F(SettingPanelLook, TheMenuWindowShowsItsSlidersAndButtons) {
  const auto shot = Shoot("menu", nullptr);
  // The window's centre is its own colour, not the dimmed background.
  const engine::Color centre = shot.At(kWidth / 2, kHeight / 2 - 60);
  EXPECT_GT(centre.b, 0.12f);
  EXPECT_LT(centre.r, 0.5f);
  EXPECT_GT(LitShare(shot, kHeight / 2 + 220), 0.05f) << "the bottom row's buttons";
}

TEST_F(SettingPanelLook, ThePauseWindowShowsTheLevelRow) {
  const auto shot =
      Shoot("pause", SettingOpenData::Create(OPEN_SETTING_POS::PVE, [](SETTING_BTN) {}));
  EXPECT_GT(LitShare(shot, kHeight / 2 + 220), 0.05f) << "Home, Replay and Continue";
}

}  // namespace
