#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "data/UIUtil.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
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
  bool banner = false;
  // The grey of a gun's body in the picture; the grenade is green.
  int greyModelPixels = 500;
};

// Pixels of the model's dark grey body inside the picture behind the stats (the panels and the
// backdrop there are tinted blue).
int ModelPixels(const engine::Sprite& shot, const engine::RectTransform& view) {
  const auto corners = view.GetWorldCorners();
  int count = 0;
  for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x) {
    for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[2].y); ++y) {
      const int row = shot.height - 1 - y;
      if (x < 0 || x >= shot.width || row < 0 || row >= shot.height) continue;
      const std::uint8_t* p =
          shot.pixels.data() + (static_cast<std::size_t>(row) * shot.width + x) * 4;
      const int low = std::min({p[0], p[1], p[2]});
      const int high = std::max({p[0], p[1], p[2]});
      if (high < 48 && high - low <= 4) ++count;
    }
  }
  return count;
}

class WeaponShopWindow : public ShopFixture, public ::testing::WithParamInterface<Shot> {};

// The shop on a weapon with its model turned in, drawn in a hidden window. Set FPS_SHOT_DIR to
// keep the pictures.
TEST_P(WeaponShopWindow, TheShopDrawsItsCardsStatsAndTheModelPreview) {
  engine::WindowSettings settings;
  settings.width = 1280;
  settings.height = 720;
  settings.hidden = true;
  engine::GameWindow window(settings);
  UIUtil::SetCanSetBannerSize(GetParam().banner);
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
  // The preview's camera drew the model, lifted for a banner but still in its picture.
  EXPECT_TRUE(shop->ShownModel());
  const auto view = shop->FindWidget<engine::RectTransform>("WeaponView");
  ASSERT_TRUE(view);
  EXPECT_GE(ModelPixels(*shot, *view), GetParam().greyModelPixels);
  UIUtil::SetCanSetBannerSize(false);
  if (const char* keep = std::getenv("FPS_SHOT_DIR"))
    std::filesystem::copy_file(file, std::filesystem::path(keep) / GetParam().file,
                               std::filesystem::copy_options::overwrite_existing);
}

// A rifle with its stats, a consumable, whose stats give way to its model alone, and the rifle
// while a banner shows.
INSTANTIATE_TEST_SUITE_P(
    Selections, WeaponShopWindow,
    ::testing::Values(Shot{QM01::WeaponType::Assault, 6, "weapon-shop.png"},
                      Shot{QM01::WeaponType::Prop, 25, "weapon-shop-grenade.png", false, 0},
                      Shot{QM01::WeaponType::Assault, 6, "weapon-shop-banner.png", true}));

}  // namespace
