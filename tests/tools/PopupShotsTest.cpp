// The reward pop-ups drawn in the window part-way through their openings, read back from the
// pictures popup-shots writes.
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

class PopupShots : public GameTest {
 protected:
  // (x, y) from the top-left corner, as a person reads the picture.
  static Pixel At(const engine::Sprite& shot, int x, int y) {
    // Four bytes per pixel, rows stored from the top, with the fourth byte left out. In a picture
    // 1280 wide, (790, 540) starts at byte (540 * 1280 + 790) * 4 = 2767960. Nothing here checks
    // the bounds, so callers must keep x and y inside the picture.
    const std::size_t i = (static_cast<std::size_t>(y) * shot.width + x) * 4;
    return {shot.pixels[i], shot.pixels[i + 1], shot.pixels[i + 2]};
  }
};

TEST_F(PopupShots, EachPopUpIsDrawnWhereItsLayoutPutsIt) {
  // Found beside the running test binary, so the working directory doesn't matter.
  const fs::path tool = fs::read_symlink("/proc/self/exe").parent_path() / "popup-shots";
  const fs::path out = fs::read_symlink("/proc/self/exe").parent_path() / "screenshots" / "popups";
  const std::string command = "SDL_VIDEODRIVER=offscreen " + tool.string() + " --out " +
                              out.string() + " >/dev/null 2>&1 </dev/null";
  // The result is a wait status, not an exit code, hence the macros below. A tool that is absent
  // or fails stops the test here, before pictures left by an earlier run could be read.
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  struct Probe {
    const char* picture;
    int x, y;
    bool green;  // a watch-ad or OK button; otherwise a pop-up's blue-grey body
  };
  for (const Probe& p : {
           Probe{"DailyRewardPanel", 790, 540, true},
           Probe{"ContinueGameByWatchAdPanel", 640, 520, true},
           Probe{"ContinueGameByWatchAdPanel", 380, 300, false},
           Probe{"GetCoinByADPanel", 360, 300, false},
           Probe{"GetNewWeaponPanel", 640, 625, true},
           Probe{"WatchADRewardPanel", 315, 543, true},
           Probe{"WatchADRewardPanel", 315, 460, false},
#ifdef FPS_DEVELOPER
           Probe{"TestSetPanel", 670, 160, true},
           Probe{"TestSetPanel", 250, 640, false},
#endif
       }) {
    const auto shot = engine::Sprite::FromFile(out / (std::string(p.picture) + ".png"));
    ASSERT_TRUE(shot) << p.picture;
    // The probe points are fixed for 1280 by 720; another size would shift them or put them
    // outside the pixels.
    ASSERT_EQ(shot->width, 1280);
    ASSERT_EQ(shot->height, 720);
    const Pixel at = At(*shot, p.x, p.y);
    if (p.green) {
      // Red is bounded as well because white or a light grey would also pass the green test alone.
      EXPECT_GT(at.g, 120) << p.picture;
      EXPECT_LT(at.r, 100) << p.picture;
    } else {
      EXPECT_GT(at.b, 50) << p.picture << ": the body, not the black behind it";
      // Blue must exceed red, so a neutral grey, where the two are equal, fails.
      EXPECT_GT(at.b, at.r) << p.picture;
    }
  }
}

}  // namespace
