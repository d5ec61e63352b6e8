/*
 * Draws the self-ad forms in a window and judges them from the pixels. SelfAdsForms runs once for
 * each ScreenCase: the case's function opens a form, Draw returns the picture, and the test counts
 * dark and bright samples. SelfAdsCountdown takes one picture of the full form and probes single
 * points of the countdown ring. Both fixtures point XDG_DATA_HOME into the test's temporary
 * folder, so lists and pictures kept from other runs cannot change the result.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "ads/selfads/SelfAdsMgr.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/ScreenCaseFixture.h"

using HxSDK::SelfAds::AnchorPresets;
using HxSDK::SelfAds::SdkSelfAds;
using HxSDK::SelfAds::SelfAdsMgr;

namespace {

class SelfAdsForms : public ScreenCaseFixture {
 protected:
  void SetUp() override {
    ScreenCaseFixture::SetUp();
    // The base goes first because tempDir() belongs to it, and the variable must be set before a
    // form opens.
    setenv("XDG_DATA_HOME", (tempDir() / "data").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_DATA_HOME");
    ScreenCaseFixture::TearDown();
  }
};

// Each form draws our games' pictures over a dark shade: many colours, not one flat fill.
TEST_P(SelfAdsForms, DrawOurGamesOverTheShade) {
  const engine::Screenshot shot = Draw(30);  // past the cover over the close button
  int dark = 0;
  int bright = 0;
  // Every sixth pixel both ways is enough to measure shares of the picture: at 1280 x 720, samples
  // is 213 x 120 = 25560, so more than 1278 must be dark and more than 511 bright.
  for (int y = 0; y < shot.height; y += 6) {
    for (int x = 0; x < shot.width; x += 6) {
      const engine::Color c = shot.At(x, y);
      if (c.r < 0.15f && c.g < 0.15f && c.b < 0.2f) ++dark;
      if (c.r + c.g + c.b > 1.2f) ++bright;
    }
  }
  const int samples = (shot.width / 6) * (shot.height / 6);
  EXPECT_GT(dark, samples / 20) << "no shade";
  EXPECT_GT(bright, samples / 50) << "no pictures";
}

// One opener serves both orientations: the case's screen size decides which panel it gets.
void ShowFull() { SelfAdsMgr::Instance()->ShowFullSelfAds(nullptr, {}, 10.0f); }
void ShowReward() {
  SelfAdsMgr::Instance()->ShowRewardSelfAds(
      nullptr, [] {}, {}, 10.0f);
}
void ShowCentred() {
  SelfAdsMgr::Instance()->ShowFullCenterSelfAds(nullptr, {"dev.studio.zombieharbor"}, 60.0f);
}
void ShowMore() { SelfAdsMgr::Instance()->ShowMoreSelfAd(true, {}, 10.0f); }
// Both banner sizes on the banner canvas and two icons on a canvas of the scene, over a dark
// backdrop standing in for the game.
void ShowBanners() {
  const auto canvas = engine::SceneObject::Create("GameCanvas");
  canvas->AddComponent<engine::RectTransform>();
  canvas->AddComponent<engine::Canvas>();
  const auto backdrop = engine::SceneObject::Create("Backdrop");
  backdrop->transform().SetParent(engine::Ref<engine::Transform>(canvas->transform()), false);
  auto rect = backdrop->AddComponent<engine::RectTransform>();
  // Anchors at opposite corners and no extra size stretch the backdrop over the whole canvas.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  // This colour lies under the dark limits of 0.15, 0.15 and 0.2, so the backdrop counts as shade
  // in the sampling test.
  backdrop->AddComponent<engine::Image>()->color = engine::Color(0.05f, 0.07f, 0.1f);
  SelfAdsMgr& mgr = *SelfAdsMgr::Instance();
  mgr.ShowBannerSelfAdCanvas(nullptr, SdkSelfAds::BannerPosition::BOTTOM,
                             SdkSelfAds::BannerSize::Banner, {}, 10.0f);
  mgr.ShowBannerSelfAdCanvas(nullptr, SdkSelfAds::BannerPosition::CENTER,
                             SdkSelfAds::BannerSize::MediumRectangle, {}, 10.0f);
  mgr.ShowSelfAdIcon(AnchorPresets::TopLeft, {100, -100}, canvas->transform(),
                     engine::Vector3::one(), {}, 10.0f);
  mgr.ShowSelfAdIcon(AnchorPresets::BottomLeft, {200, 200}, canvas->transform(),
                     engine::Vector3::one(), {}, 10.0f);
}

class SelfAdsCountdown : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    setenv("XDG_DATA_HOME", (tempDir() / "data").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_DATA_HOME");
    WindowFixture::TearDown();
  }
  // Strong red and green with little blue; white fails on its blue.
  static bool Gold(engine::Color c) { return c.r > 0.8f && c.g > 0.6f && c.b < 0.45f; }
};

// The countdown fills a ring: gold on the ring, not at the corners of its square nor inside it.
TEST_F(SelfAdsCountdown, FillsARing) {
  ShowFull();
  const engine::Screenshot shot = Frame(30);
  // The countdown's centre on a 1280 x 720 screen; its picture is 96 across.
  const int cx = 1280 - 210;
  const int cy = 90;
  // The picture reaches 48 from its centre, so points 40 away lie in the band of the ring.
  for (const auto& [dx, dy] : {std::pair{0, -40}, std::pair{-40, 0}, std::pair{40, 0}})
    EXPECT_TRUE(Gold(shot.At(cx + dx, cy + dy))) << "ring at " << dx << "," << dy;
  // 44 each way is about 62 from the centre, outside a circle of radius 48 but inside the
  // picture's square, so a filled square would fail here.
  for (const auto& [dx, dy] : {std::pair{-44, -44}, std::pair{44, -44}, std::pair{-44, 44}})
    EXPECT_FALSE(Gold(shot.At(cx + dx, cy + dy))) << "corner at " << dx << "," << dy;
  // About 28 from the centre: a filled disc would be gold here.
  EXPECT_FALSE(Gold(shot.At(cx - 20, cy + 20))) << "inside the ring";
}

INSTANTIATE_TEST_SUITE_P(Forms, SelfAdsForms,
                         ::testing::Values(ScreenCase{"SelfAdsFullH", ShowFull, 1280, 720},
                                           ScreenCase{"SelfAdsFullV", ShowFull, 405, 720},
                                           ScreenCase{"SelfAdsRewardH", ShowReward, 1280, 720},
                                           ScreenCase{"SelfAdsCentredH", ShowCentred, 1280, 720},
                                           ScreenCase{"SelfAdsCentredV", ShowCentred, 405, 720},
                                           ScreenCase{"SelfAdsMoreH", ShowMore, 1280, 720},
                                           ScreenCase{"SelfAdsMoreV", ShowMore, 405, 720},
                                           ScreenCase{"SelfAdsBannersH", ShowBanners, 1280, 720},
                                           ScreenCase{"SelfAdsBannersV", ShowBanners, 405, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
