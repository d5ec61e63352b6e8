/*
 * Draws three menu pop-ups in a window, saves each picture, and judges it by sampling pixels for a
 * dark surround and bright parts. Each case carries its own opening function, which runs after the
 * MVC root and the player's data are in place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "engine/window/WindowFixture.h"
#include "framework/mvc/HxMVCApplication.h"
#include "framework/ui/ZRCommonUIData.h"
#include "menu/OffLineRewardPanel.h"
#include "menu/PlayerInfoPanel.h"
#include "menu/RatePanel.h"
#include "profile/PlayerModelProxy.h"

namespace {

struct PopUpCase {
  const char* name;
  // A function and not a panel, because the cases are built at registration, before there is a
  // window to open anything in.
  std::function<void()> open;
};

class MenuPopUps : public WindowFixture, public ::testing::WithParamInterface<PopUpCase> {};

// Each pop-up, once its show animation has ended, draws its window in many colours over the
// shade; the picture is left beside the build for a person to look at.
TEST_P(MenuPopUps, DrawTheirWindowOverTheShade) {
  engine::SceneObject::Create("HxMVCApplication")
      ->AddComponent<HxFramework::MVC::HxMVCApplication>();
  auto& model = QM01::PlayerModelProxy::Instance().PlayerModel();
  model.SetCurName("Viper");
  model.SetCurHeadId(3);
  model.SetCurCountryId(12);
  // 5400 s puts the last quit 90 minutes before the test's start time.
  model.SetQuitApplicationTime(kStartUnixSeconds - 5400);
  GetParam().open();
  const engine::Screenshot shot = Frame(120);
  const auto folder = std::filesystem::path("build") / "screens";
  std::filesystem::create_directories(folder);
  shot.WritePng(folder / (std::string(GetParam().name) + ".png"));

  int shade = 0;
  int lit = 0;
  // Every eighth pixel each way is read: 160 by 90, or 14400 samples, for a 1280 by 720 picture,
  // of which more than 1440 must be dark.
  for (int y = 0; y < shot.height; y += 8) {
    for (int x = 0; x < shot.width; x += 8) {
      const engine::Color c = shot.At(x, y);
      if (c.r + c.g + c.b < 0.3f) ++shade;
      // Blue is not looked at, so white counts as lit along with gold.
      if (c.r > 0.8f && c.g > 0.6f) ++lit;
    }
  }
  const int samples = (shot.width / 8) * (shot.height / 8);
  EXPECT_GT(shade, samples / 10) << "no shade around the window";
  EXPECT_GT(lit, 20) << "no gold title, coins or stars";
}

// The name is also the test's suffix, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuPopUps,
    ::testing::Values(
        PopUpCase{
            "PlayerInfoPanel",
            [] { engine::PanelManager::Open<QM01::PlayerInfoPanel>(engine::UILayer::PopUp); }},
        PopUpCase{"OffLineRewardPanel",
                  [] {
                    engine::PanelManager::Open<QM01::OffLineRewardPanel>(
                        engine::UILayer::PopUp, ZRCommonUIData<int, int>::Create(0, [](int) {}));
                  }},
        PopUpCase{"RatePanel",
                  [] { engine::PanelManager::Open<QM01::RatePanel>(engine::UILayer::PopUp); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
