/*
 * Renders the SDK's dialogs and loading screens to images and checks their pixels. The
 * parameterised test opens one screen for each case and counts light and dark samples, which needs
 * no knowledge of a dialog's exact layout. The loading screens are checked at chosen canvas
 * points, after enough frames for their contents to appear. The dialogs are given null callbacks,
 * since only their drawing matters here.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/window/ScreenCaseFixture.h"
#include "sdk/choose/ChooseCYCanvas.h"
#include "sdk/choose/ChooseLanguageCanvas.h"
#include "sdk/loading/OpenAppLoading.h"
#include "sdk/loading/SdkLoading.h"
#include "sdk/privacy/SdkGDPRConsentDialog.h"
#include "sdk/privacy/TermsOfServiceDialog.h"

using HxSDK::ChooseCYCanvas;
using HxSDK::ChooseLanguageCanvas;
using HxSDK::OpenAppLoading;
using HxSDK::SdkGDPRConsentDialog;
using HxSDK::SdkLoading;
using HxSDK::TermsOfServiceDialog;

namespace {

using SdkScreens = ScreenCaseFixture;

// The dialog window is light and sits over a dark shade: the screen is neither black nor empty.
// The choice canvases keep their landscape form on a portrait screen, so their window is small.
TEST_P(SdkScreens, DrawTheirWindowOverTheShade) {
  const engine::Screenshot shot = Draw(2);
  int light = 0;
  int dark = 0;
  // Reading one pixel in 8 each way is enough for areas this large and keeps the test quick.
  for (int y = 0; y < shot.height; y += 8) {
    for (int x = 0; x < shot.width; x += 8) {
      const engine::Color c = shot.At(x, y);
      // The two ranges do not meet, so middle tones such as text edges and buttons count for
      // neither side.
      if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) ++light;
      if (c.r < 0.2f && c.g < 0.2f && c.b < 0.25f) ++dark;
    }
  }
  // At 1280 by 720 this is 160 times 90, or 14400 samples, so more than 1440 must be light and
  // more than 720 dark. At 405 by 720 it is 4500, with limits of 450 and 225.
  const int samples = (shot.width / 8) * (shot.height / 8);
  EXPECT_GT(light, samples / 10) << "no dialog window";
  EXPECT_GT(dark, samples / 20) << "no shade around the window";
}

void ShowLanguage() { ChooseLanguageCanvas::Show(nullptr); }
void ShowCountry() { ChooseCYCanvas::Show(nullptr); }
// Two partner addresses are passed, so the dialog is drawn with a list of more than one entry.
void ShowConsent() {
  SdkGDPRConsentDialog::Show({"https://ads.example/privacy", "https://studio.example/privacy"},
                             nullptr);
}
void ShowTerms() {
  TermsOfServiceDialog::Show("https://terms.example", "https://privacy.example", nullptr);
}

// Each screen is drawn at a landscape and at a portrait size, so a layout that fits only one of
// them shows up.
INSTANTIATE_TEST_SUITE_P(
    Cases, SdkScreens,
    ::testing::Values(ScreenCase{"ChooseLanguageLandscape", ShowLanguage, 1280, 720},
                      ScreenCase{"ChooseLanguagePortrait", ShowLanguage, 405, 720},
                      ScreenCase{"ChooseCountryLandscape", ShowCountry, 1280, 720},
                      ScreenCase{"ChooseCountryPortrait", ShowCountry, 405, 720},
                      ScreenCase{"ConsentLandscape", ShowConsent, 1280, 720},
                      ScreenCase{"ConsentPortrait", ShowConsent, 405, 720},
                      ScreenCase{"TermsLandscape", ShowTerms, 1280, 720},
                      ScreenCase{"TermsPortrait", ShowTerms, 405, 720}),
    [](const auto& info) { return std::string(info.param.name); });

class LoadingScreensDrawn : public WindowFixture {};

// One second into five the bar is about 70 % full: gold on its left, the dark track on its right.
TEST_F(LoadingScreensDrawn, TheProgressBarFillsFromTheLeft) {
  OpenAppLoading::Show(5.0f);
  // 60 frames make the one second that the expected filling is based on.
  const engine::Screenshot shot = Frame(60);
  ScreenCaseFixture::WriteForViewing(shot, "OpenAppLoading");
  const engine::Color gold(1.0f, 0.784f, 0.227f);
  EXPECT_TRUE(Near(CanvasPixel(shot, {-300, -60}), gold, 0.05f));
  // The tolerance is wider here than in the check above because this one is negated: the track
  // must differ from gold by a clear margin and not just by a shade.
  EXPECT_FALSE(Near(CanvasPixel(shot, {350, -60}), gold, 0.2f));
}

TEST_F(LoadingScreensDrawn, TheOverlayDimsTheGameAndShowsItsSpinner) {
  SdkLoading::Show(std::nullopt, 5.0f, nullptr);
  const engine::Screenshot shot = Frame(2);
  ScreenCaseFixture::WriteForViewing(shot, "SdkLoading");
  EXPECT_TRUE(Near(CanvasPixel(shot, {0, 60}), engine::Color(1.0f, 0.784f, 0.227f), 0.1f));
  // This point is far from the spinner, so it shows the dimmed background alone.
  EXPECT_LT(CanvasPixel(shot, {-500, -300}).r, 0.3f);
}

}  // namespace
