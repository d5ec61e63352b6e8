/*
 * Renders the mode pages to image files in a hidden window and checks that each picture is more
 * than a blank frame. Each parameter pairs a picture name with a function that opens its page. The
 * test creates the window, sets the player's coins and cups, opens the page, draws it to a
 * temporary file and reads that file back. Counting distinct colours means that no reference image
 * is needed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "engine/ui/PanelManager.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UILayer.h"
#include "engine/window/GameWindow.h"
#include "engine/window/WindowSettings.h"
#include "modes/MapPagesFixture.h"
#include "modes/MapPanel.h"
#include "modes/PVPPanel.h"
#include "modes/ZombiePanel.h"
#include "profile/PVPMapProxy.h"

namespace {

struct Picture {
  const char* name;
  // Takes the fixture so that an entry can reach the menu and its bar; entries that open a panel
  // through PanelManager ignore it.
  std::function<void(MenuFixture&)> open;
};

class MapPagesWindow : public MapPagesFixture, public ::testing::WithParamInterface<Picture> {};

// Each mode page drawn in a hidden window, a second after it opened. Set FPS_SHOT_DIR to keep
// the pictures.
TEST_P(MapPagesWindow, ThePageDraws) {
  engine::WindowSettings settings;
  settings.hidden = true;
  engine::GameWindow window(settings);
  player().SetCurCoin(2350);
  player().SetCurCup(260);
  GetParam().open(*this);
  const std::string name = std::string(GetParam().name) + ".png";
  const std::filesystem::path file = tempDir() / name;
  window.RenderToFile(file, 60);

  const auto shot = engine::Sprite::FromFile(file);
  ASSERT_TRUE(shot);
  // Far from a blank frame: the backdrop, the cards, their pictures and texts.
  std::set<unsigned> colours;
  // Samples every 97th pixel at four bytes each; the i + 3 bound keeps the whole pixel inside the
  // buffer.
  for (std::size_t i = 0; i + 3 < shot->pixels.size(); i += 4 * 97) {
    const std::uint8_t* p = shot->pixels.data() + i;
    // Drops the low three bits of each channel and packs the rest into 15 bits, so near-equal
    // shades count once: 200, 100, 50 becomes 25, 12, 6 and packs to 25990. Alpha is left out.
    colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
  }
  EXPECT_GT(colours.size(), 40u);
  // copy_file throws if the target directory does not exist, so the variable must name an existing
  // one.
  if (const char* keep = std::getenv("FPS_SHOT_DIR"))
    std::filesystem::copy_file(file, std::filesystem::path(keep) / name,
                               std::filesystem::copy_options::overwrite_existing);
}

INSTANTIATE_TEST_SUITE_P(Pages, MapPagesWindow,
                         ::testing::Values(Picture{"pvp-page",
                                                   [](MenuFixture&) {
                                                     QM01::PVPMapModel& map =
                                                         *QM01::PVPMapProxy::Instance().MapAt(1);
                                                     map.SetMVPCnt(map.MVPTopCnt);
                                                     engine::PanelManager::Open<QM01::PVPPanel>(
                                                         engine::UILayer::Common);
                                                   }},
                                           Picture{"zombie-page",
                                                   [](MenuFixture&) {
                                                     engine::PanelManager::Open<QM01::ZombiePanel>(
                                                         engine::UILayer::Common);
                                                   }},
                                           Picture{"mode-tabs-over-the-menu",
                                                   [](MenuFixture& menu) {
                                                     menu.OpenMenu();
                                                     // The mode is set before the bar opens the tab host,
                                                     // which picks its page from it.
                                                     QM01::MapPanel::m_GameMode() =
                                                         ::GameMode::Zombie;
                                                     menu.bar->OpenLottoryPanel();
                                                   }}),
                         [](const auto& info) {
                           // Test names allow no hyphen, so pvp-page runs as pvp_page while the
                           // picture file keeps the hyphen.
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
