// The HUD drawn over a team match in the window, read back from the picture the game writes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/ui/Sprite.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;

struct Pixel {
  int r, g, b;
};

class HudScreenshot : public GameTest {
 protected:
  // Kept beside the test program for a person to look at.
  static fs::path Shot(const std::string& name) {
    const fs::path dir = fs::read_symlink("/proc/self/exe").parent_path() / "screenshots";
    fs::create_directories(dir);
    return dir / name;
  }

  static bool Draw(const std::string& scene, const fs::path& file, int frames) {
    const fs::path fps = fs::read_symlink("/proc/self/exe").parent_path() / "fps";
    const std::string command = "SDL_VIDEODRIVER=offscreen " + fps.string() + " --screenshot " +
                                file.string() + " --frames " + std::to_string(frames) +
                                " --scene " + scene + " >/dev/null 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  // (x, y) from the top-left corner, as a person reads the picture.
  static Pixel At(const engine::Sprite& shot, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * shot.width + x) * 4;
    return {shot.pixels[i], shot.pixels[i + 1], shot.pixels[i + 2]};
  }
};

TEST_F(HudScreenshot, ATeamMatchOpensOnTheWeaponSwitchWindow) {
  const fs::path file = Shot("HudTeamSwitchWeapon.png");
  ASSERT_TRUE(Draw("Cargoship", file, 30));
  const auto shot = engine::Sprite::FromFile(file);
  ASSERT_EQ(shot->width, 1280);
  // The window's green start button below its four offer cards, the controls dimmed around it.
  const Pixel start = At(*shot, 530, 556);
  EXPECT_GT(start.g, start.r + 60);
  const Pixel card = At(*shot, 265, 448);
  EXPECT_GT(card.r, card.b + 80) << "a card's orange equip-for-an-ad button";
  const Pixel jump = At(*shot, 1210, 360);
  EXPECT_LT(jump.r + jump.g + jump.b, 400);
}

// Frames are 1/60 s apart: by frame 700 the window's ten-second countdown has closed it.
TEST_F(HudScreenshot, ATeamMatchShowsTheControlsWhereTheLayoutPutsThem) {
  const fs::path file = Shot("HudTeam.png");
  ASSERT_TRUE(Draw("Cargoship", file, 700));
  const auto shot = engine::Sprite::FromFile(file);
  ASSERT_EQ(shot->width, 1280);
  ASSERT_EQ(shot->height, 720);
  // The right fire button's red disc, beside its white cross.
  const Pixel fire = At(*shot, 1090 - 40, 490 - 40);
  EXPECT_GT(fire.r, 150);
  EXPECT_LT(fire.g, 110);
  // The left fire button, left of the middle.
  const Pixel fireLeft = At(*shot, 120 - 30, 240 - 30);
  EXPECT_GT(fireLeft.r, 150);
  EXPECT_LT(fireLeft.g, 110);
  // The jump button's white arrow and the grenade button's green disc.
  const Pixel jump = At(*shot, 1210, 360);
  EXPECT_GT(jump.r + jump.g + jump.b, 600);
  const Pixel grenade = At(*shot, 910 - 28, 470);
  EXPECT_GT(grenade.g, grenade.r + 20);
  // The score panel's dark band at the top.
  const Pixel score = At(*shot, 640 - 120, 20);
  EXPECT_LT(score.r + score.g + score.b, 260);
}

}  // namespace
