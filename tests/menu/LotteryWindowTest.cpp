#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "data/DateTime.h"
#include "data/DateTimeUtil.h"
#include "engine/ui/Sprite.h"
#include "engine/window/GameWindow.h"
#include "engine/window/WindowSettings.h"
#include "menu/LotteryFixture.h"

namespace {

struct Shot {
  bool drawing;
  const char* file;
};

class LotteryWindow : public LotteryFixture, public ::testing::WithParamInterface<Shot> {};

// The lottery under the menu bar after seven draws today, drawn in a hidden window: at rest with
// the copper box wobbling, and a second into a coin draw, the reels spinning in the raised window
// over the dimmed page. Set FPS_SHOT_DIR to keep the pictures.
TEST_P(LotteryWindow, TheReelsIdleOrSpinOverTheDimmedPage) {
  engine::WindowSettings settings;
  settings.width = 1280;
  settings.height = 720;
  settings.hidden = true;
  engine::GameWindow window(settings);
  player().SetCurCoin(3000);
  player().SetLotteryCnt(6);
  player().SetLastLotteryDateTime(DateTimeUtil::GetDateZeroTimeStamp(DateTime::Now()));
  OpenLottery();
  if (GetParam().drawing) TapLottery("LotteryCoinBtn");
  const std::filesystem::path file = tempDir() / GetParam().file;
  window.RenderToFile(file, 60);
  EXPECT_EQ(lottery->IsDrawing(), GetParam().drawing);
  EXPECT_EQ(lottery->LotteryScrollViews[2]->IsRolling(), GetParam().drawing);
  EXPECT_NEAR(lottery->LotteryGiftBpxProcess->fillAmount(),
              (GetParam().drawing ? 0.7f : 0.6f) * 0.578f, 1e-4f);

  const auto shot = engine::Sprite::FromFile(file);
  ASSERT_TRUE(shot);
  std::set<unsigned> colours;
  for (std::size_t i = 0; i + 3 < shot->pixels.size(); i += 4 * 97) {
    const std::uint8_t* p = shot->pixels.data() + i;
    colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
  }
  EXPECT_GT(colours.size(), 30u);
  if (const char* keep = std::getenv("FPS_SHOT_DIR"))
    std::filesystem::copy_file(file, std::filesystem::path(keep) / GetParam().file,
                               std::filesystem::copy_options::overwrite_existing);
}

INSTANTIATE_TEST_SUITE_P(States, LotteryWindow,
                         ::testing::Values(Shot{false, "lottery-idle.png"},
                                           Shot{true, "lottery-spin.png"}));

}  // namespace
