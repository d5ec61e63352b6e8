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

class WeaponShopWindow : public ShopFixture {};

// The shop on a rifle with its model turned in, drawn in a hidden window. Set FPS_SHOT_DIR to
// keep the picture.
TEST_F(WeaponShopWindow, TheShopDrawsItsCardsStatsAndTheModelPreview) {
  engine::WindowSettings settings;
  settings.width = 1280;
  settings.height = 720;
  settings.hidden = true;
  engine::GameWindow window(settings);
  const engine::Ref<QM01::WeaponPanel> shop = engine::PanelManager::Open<QM01::WeaponPanel>();
  ASSERT_TRUE(shop);
  Step();
  QM01::WeaponTypeData& rifles = *shop->mediator->PageData.FindType(QM01::WeaponType::Assault);
  shop->SwitchSelectWeaponType(rifles);
  shop->SwitchSelectWeapon(*shop->mediator->PageData.FindItem(6));
  const std::filesystem::path file = tempDir() / "weapon-shop.png";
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
    std::filesystem::copy_file(file, std::filesystem::path(keep) / "weapon-shop.png",
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
