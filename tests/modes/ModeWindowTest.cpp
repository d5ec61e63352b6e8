/*
 * Renders the carousel and the matchmaking screen in a hidden window and checks that the pictures
 * aren't blank. A test creates the window, sets up the player, opens the panel and calls Shoot,
 * which writes a picture, reads it back and counts its distinct colours. The threshold catches an
 * empty frame, not a wrong layout.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/ui/PanelManager.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UILayer.h"
#include "engine/window/GameWindow.h"
#include "engine/window/WindowSettings.h"
#include "menu/LoadingCarrier.h"
#include "modes/ModeEntryFixture.h"
#include "modes/PVPMatchPanel.h"
#include "profile/CmdEnum.h"

namespace {

// The carousel and the matchmaking screen drawn in a hidden window. Set FPS_SHOT_DIR to keep the
// pictures.
class ModeWindow : public ModeEntryFixture {
 protected:
  void Shoot(engine::GameWindow& window, const std::string& name, int frames) {
    const std::filesystem::path file = tempDir() / name;
    window.RenderToFile(file, frames);
    const auto shot = engine::Sprite::FromFile(file);
    ASSERT_TRUE(shot);
    // Far from a blank frame.
    std::set<unsigned> colours;
    // Samples one pixel in 97 at four bytes a pixel, about 9500 of the 921600 in a 1280 by 720
    // picture.
    for (std::size_t i = 0; i + 3 < shot->pixels.size(); i += 4 * 97) {
      const std::uint8_t* p = shot->pixels.data() + i;
      // Keeps the top five bits of each channel, so near shades count as one colour: 200, 100, 50
      // becomes 25, 12, 6, packed as 25990.
      colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
    }
    EXPECT_GT(colours.size(), 30u) << name;
    if (const char* keep = std::getenv("FPS_SHOT_DIR"))
      std::filesystem::copy_file(file, std::filesystem::path(keep) / name,
                                 std::filesystem::copy_options::overwrite_existing);
  }

  static engine::WindowSettings Hidden() {
    engine::WindowSettings settings;
    settings.width = 1280;
    settings.height = 720;
    settings.hidden = true;
    return settings;
  }
};

TEST_F(ModeWindow, TheCarouselShowsTheModesMapsWithTheCentredCardGrown) {
  engine::GameWindow window(Hidden());
  player().SetCurCoin(3250);
  player().SetCurCup(120);
  player().SetCurPVPMapId(2);
  OpenCarousel(::GameMode::Team);
  Shoot(window, "carousel-team.png", 30);
  // The first carousel is closed and a frame passes, so the second opens anew for the other mode.
  engine::PanelManager::Close<QM01::VORXPanel>();
  Step();
  player().SetCurVORXMapId(1);
  OpenCarousel(::GameMode::BattleGrounds);
  Shoot(window, "carousel-battle-royale.png", 30);
}

TEST_F(ModeWindow, TheMatchmakingScreenMidFill) {
  engine::GameWindow window(Hidden());
  player().SetCurName("Rook");
  player().SetCurCup(120);
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
      static_cast<int>(QM01::CmdEnum::GameInfoGameModeToPVPAndCreatePVP));
  engine::PanelManager::Open<QM01::PVPMatchPanel>(
      engine::UILayer::PopUp,
      QM01::LoadingUIData::Create(QM01::LoadingCarrier{QM01::LoadType::LoadScene, "TestLoadScene"},
                                  [](std::shared_ptr<engine::SceneLoadOperation>) {}));
  Shoot(window, "matchmaking-fill.png", 100);
  // The screen isn't reopened between the shots, so this picture comes later in the same fill.
  Shoot(window, "matchmaking-pour.png", 130);
}

}  // namespace
