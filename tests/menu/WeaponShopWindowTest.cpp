#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/ui/PanelManager.h"
#include "engine/ui/Sprite.h"
#include "engine/window/GameWindow.h"
#include "engine/window/WindowSettings.h"
#include "menu/ShopFixture.h"
#include "menu/WeaponPanel.h"
#include "menu/WeaponPanelMediator.h"

namespace {

struct Shot {
  QM01::WeaponType tab;
  int weaponId;
  const char* file;
};

class WeaponShopWindow : public ShopFixture, public ::testing::WithParamInterface<Shot> {};

// The shop on a weapon with its model turned in, drawn in a hidden window. Set FPS_SHOT_DIR to
// keep the pictures.
TEST_P(WeaponShopWindow, TheShopDrawsItsCardsStatsAndTheModelPreview) {
  engine::WindowSettings settings;
  settings.width = 1280;
  settings.height = 720;
  settings.hidden = true;
  engine::GameWindow window(settings);
  const engine::Ref<QM01::WeaponPanel> shop = engine::PanelManager::Open<QM01::WeaponPanel>();
  ASSERT_TRUE(shop);
  Step();
  shop->SwitchSelectWeaponType(*shop->mediator->PageData.FindType(GetParam().tab));
  shop->SwitchSelectWeapon(*shop->mediator->PageData.FindItem(GetParam().weaponId));
  const std::filesystem::path file = tempDir() / GetParam().file;
  window.RenderToFile(file, 150);

  const auto shot = engine::Sprite::FromFile(file);
  ASSERT_TRUE(shot);
  std::set<unsigned> colours;
  for (std::size_t i = 0; i + 3 < shot->pixels.size(); i += 4 * 97) {
    const std::uint8_t* p = shot->pixels.data() + i;
    colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
  }
  EXPECT_GT(colours.size(), 40u);
  // The preview's camera drew the model: its picture is not empty.
  EXPECT_TRUE(shop->ShownModel());
  if (const char* keep = std::getenv("FPS_SHOT_DIR"))
    std::filesystem::copy_file(file, std::filesystem::path(keep) / GetParam().file,
                               std::filesystem::copy_options::overwrite_existing);
}

// A rifle with its stats, and a consumable, whose stats give way to its model alone.
INSTANTIATE_TEST_SUITE_P(Selections, WeaponShopWindow,
                         ::testing::Values(Shot{QM01::WeaponType::Assault, 6, "weapon-shop.png"},
                                           Shot{QM01::WeaponType::Prop, 25,
                                                "weapon-shop-grenade.png"}));

}  // namespace
