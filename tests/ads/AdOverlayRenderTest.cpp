#include <gtest/gtest.h>

#include <filesystem>

#include "engine/window/WindowFixture.h"
#include "services/AdMediationSdk.h"

namespace {

using services::AdFormat;
using services::AdLoadStep;
using services::AdMediationSdk;

class AdOverlayDrawn : public WindowFixture {
 protected:
  static void Write(const engine::Screenshot& shot, const char* name) {
    const auto folder = std::filesystem::path("build") / "screens";
    std::filesystem::create_directories(folder);
    shot.WritePng(folder / name);
  }
  static bool Yellowish(engine::Color c) { return c.r > 0.7f && c.g > 0.55f && c.b < 0.35f; }
};

// The banner sits at the bottom centre, the rectangle at the middle of the right edge; a
// full-screen ad shades the game and shows its card in the middle.
TEST_F(AdOverlayDrawn, BannersStandWhereTheyArePlacedAndAFullScreenAdCoversTheGame) {
  AdMediationSdk& network = AdMediationSdk::Instance();
  network.CreateBanner(AdFormat::Banner, "banner", 7);
  network.CreateBanner(AdFormat::MRec, "rectangle", 5);
  for (const auto& [format, id] :
       {std::pair{AdFormat::Banner, "banner"}, std::pair{AdFormat::MRec, "rectangle"},
        std::pair{AdFormat::Interstitial, "inter"}}) {
    network.Script(id, {AdLoadStep::Fill(0.05f)});
    network.Load(format, id);
  }
  network.ShowBanner(AdFormat::Banner, "banner");
  network.ShowBanner(AdFormat::MRec, "rectangle");
  const engine::Screenshot banners = Frame(10);
  Write(banners, "AdBanners.png");
  EXPECT_TRUE(Yellowish(CanvasPixel(banners, {200.0f, -315.0f})));
  EXPECT_TRUE(Yellowish(CanvasPixel(banners, {460.0f, 100.0f})));
  EXPECT_FALSE(Yellowish(CanvasPixel(banners, {0.0f, 200.0f})));

  network.Show(AdFormat::Interstitial, "inter");
  const engine::Screenshot card = Frame(2);
  Write(card, "AdFullScreen.png");
  EXPECT_TRUE(Near(CanvasPixel(card, {0.0f, -150.0f}), engine::Color(0.2f, 0.35f, 0.6f), 0.05f));
  const engine::Color shade = CanvasPixel(card, {200.0f, -315.0f});
  EXPECT_LT(shade.r, 0.3f) << "the banner lies under the shade";
}

// Moved to pixel coordinates and narrowed, the banner is drawn there and no longer at the bottom.
TEST_F(AdOverlayDrawn, AMovedBannerIsDrawnWhereItWasMoved) {
  AdMediationSdk& network = AdMediationSdk::Instance();
  network.CreateBanner(AdFormat::Banner, "banner", 7);
  network.Script("banner", {AdLoadStep::Fill(0.05f)});
  network.Load(AdFormat::Banner, "banner");
  network.ShowBanner(AdFormat::Banner, "banner");
  EXPECT_TRUE(Yellowish(CanvasPixel(Frame(10), {200.0f, -315.0f})));
  network.UpdateBannerPosition(AdFormat::Banner, "banner", 40, 60);
  network.SetBannerWidth(AdFormat::Banner, "banner", 300);
  const engine::Screenshot moved = Frame(2);
  Write(moved, "AdBannerMoved.png");
  // Screen pixels from the top left, as the network counts them: x - 640, 360 - y on the canvas.
  EXPECT_TRUE(Yellowish(CanvasPixel(moved, {-590.0f, 290.0f}))) << "inside the moved banner";
  EXPECT_FALSE(Yellowish(CanvasPixel(moved, {-280.0f, 255.0f}))) << "right of its new width";
  EXPECT_FALSE(Yellowish(CanvasPixel(moved, {200.0f, -315.0f}))) << "where it stood before";
}

}  // namespace
