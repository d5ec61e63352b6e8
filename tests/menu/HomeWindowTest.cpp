/*
 * Renders the home page with its character into a hidden window at three screen shapes, saves each
 * picture and reads it back to check its size and its variety of colours. The window comes first,
 * then the stage objects, then the menu, so everything is in place before the frames are drawn.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/ui/Sprite.h"
#include "engine/window/GameWindow.h"
#include "engine/window/WindowSettings.h"
#include "menu/MenuFixture.h"

namespace {

struct WindowSize {
  int width;
  int height;
};

class HomeWindow : public MenuFixture, public ::testing::WithParamInterface<WindowSize> {};

// The home page under the menu bar, with the character the menu scene holds, drawn in a hidden
// window. Set FPS_SHOT_DIR to keep the pictures.
TEST_P(HomeWindow, TheHomePageDrawsAtEveryScreenShape) {
  const WindowSize size = GetParam();
  engine::WindowSettings settings;
  settings.width = size.width;
  settings.height = size.height;
  settings.hidden = true;
  engine::GameWindow window(settings);
  for (const char* stage : {"Menu/Home_Police", "Menu/CameraPoint"}) {
    const auto made = engine::ResourceFolder::Load<engine::ObjectTemplate>(stage);
    ASSERT_TRUE(made) << stage;
    engine::Instantiate(*made);
  }
  player().SetCurName("Rook");
  OpenMenu();
  const std::string name =
      "home-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
  const std::filesystem::path file = tempDir() / name;
  window.RenderToFile(file, 90);

  const auto shot = engine::Sprite::FromFile(file);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, size.width);
  EXPECT_EQ(shot->height, size.height);
  // Far from a blank frame: the backdrop, the cards, the texts and the character.
  std::set<unsigned> colours;
  // Takes every 97th pixel of four bytes each, about 9500 samples at 1280x720. None of the widths
  // is a multiple of 97, so the samples wander across the columns.
  for (std::size_t i = 0; i + 3 < shot->pixels.size(); i += 4 * 97) {
    const std::uint8_t* p = shot->pixels.data() + i;
    // Only the top five bits of each channel are kept, so near shades count as one: red 200 and
    // 207 both become 25.
    colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
  }
  EXPECT_GT(colours.size(), 40u);
  // The folder must already exist, as the copy does not create it; a picture from an earlier run
  // is overwritten.
  if (const char* keep = std::getenv("FPS_SHOT_DIR"))
    std::filesystem::copy_file(file, std::filesystem::path(keep) / name,
                               std::filesystem::copy_options::overwrite_existing);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HomeWindow,
                         ::testing::Values(WindowSize{1280, 720}, WindowSize{2400, 1080},
                                           WindowSize{1024, 768}));

}  // namespace
