/*
 * Shows the language and country canvases, taps their items and checks the answer they hand back.
 * Each canvas gets a callback that appends to the fixture's answers, so the list shows both what
 * was chosen and how often the canvas answered. Time passes only through stepped frames, and a
 * canvas reference turns false once its object is gone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "sdk/choose/ChooseCYCanvas.h"
#include "sdk/choose/ChooseLanguageCanvas.h"
#include "sdk/config/SDKConfig.h"
#include "support/GameTest.h"

using engine::Ref;
using HxSDK::ChooseCYCanvas;
using HxSDK::ChooseLanguageCanvas;

namespace {

using Answers = std::vector<std::optional<std::string>>;

class ChooseCanvases : public GameTest {
 protected:
  static constexpr int kFramesPerSecond = 60;

  template <class Canvas>
  Ref<Canvas> Show() {
    auto canvas = Canvas::Show(
        [this](std::optional<std::string> value) { answers.push_back(std::move(value)); });
    EXPECT_TRUE(canvas);
    return canvas;
  }
  // The name must be that of an existing item, because the result of Find is dereferenced
  // unchecked.
  static engine::Transform& Item(const engine::Component& canvas, const std::string& name) {
    return *canvas.transform().Find("Window/Content/" + name);
  }
  // Invokes the button's handler directly, so no pointer position or hit test is involved.
  static void Tap(const engine::Component& canvas, const std::string& name) {
    Item(canvas, name).gameObject().GetComponent<engine::Button>()->onClick.Invoke();
  }
  static bool Marked(const engine::Component& canvas, const std::string& name) {
    return Item(canvas, name).Find("ImgSelected")->gameObject().activeSelf();
  }
  // Drops any part of a frame, so the tests check about a tenth of a second before and after each
  // limit.
  void Seconds(float seconds) { Step(static_cast<int>(seconds * kFramesPerSecond)); }

  // An empty optional means that the canvas closed without a choice; an empty list means that it
  // has not answered yet.
  Answers answers;
};

TEST_F(ChooseCanvases, ATapMarksTheItemAndTheCloseButtonShowsTwoSecondsLater) {
  auto canvas = Show<ChooseLanguageCanvas>();
  ASSERT_TRUE(canvas->m_BtnClose);
  EXPECT_FALSE(canvas->m_BtnClose->gameObject().activeSelf());
  EXPECT_FALSE(Marked(*canvas, "LangItemGerman"));
  Seconds(3);
  Tap(*canvas, "LangItemGerman");
  EXPECT_TRUE(Marked(*canvas, "LangItemGerman"));
  Seconds(1.9f);
  EXPECT_FALSE(canvas->m_BtnClose->gameObject().activeSelf());
  Tap(*canvas, "LangItemThai");  // a second tap does not restart the wait
  // This is 2.1 s after the first tap but only 0.2 s after the second, so the button can show only
  // if the first tap's wait went on.
  Seconds(0.2f);
  EXPECT_TRUE(canvas->m_BtnClose->gameObject().activeSelf());
  EXPECT_TRUE(Marked(*canvas, "LangItemThai"));
  EXPECT_FALSE(Marked(*canvas, "LangItemGerman"));

  canvas->m_BtnClose->onClick.Invoke();
  EXPECT_EQ(answers, Answers{"Thai"});
  EXPECT_EQ(ChooseLanguageCanvas::SelectedLanguage(), "Thai");
  // The answer arrives within the click, but the canvas itself is gone only after the next frame.
  Step();
  EXPECT_FALSE(canvas);
}

TEST_F(ChooseCanvases, UntouchedTheCanvasClosesAfterFifteenSecondsWithNothing) {
  auto canvas = Show<ChooseCYCanvas>();
  Step();
  // One frame leaves about 14.98 s, shown rounded down to 14.
  EXPECT_EQ(canvas->m_TxtTip->text, "Auto close after 14s and show in next time");
  Seconds(14.9f);
  EXPECT_TRUE(canvas);
  EXPECT_TRUE(answers.empty());
  Seconds(0.2f);
  EXPECT_FALSE(canvas);
  EXPECT_EQ(answers, Answers{std::nullopt});
}

TEST_F(ChooseCanvases, CountryItemsYieldTheirFlagNames) {
  auto canvas = Show<ChooseCYCanvas>();
  Tap(*canvas, "CYItemGB");
  // Nobody presses the close button here: the timed close also delivers the marked item, and
  // yields nothing only when no item was tapped.
  Seconds(15.1f);
  EXPECT_EQ(answers, Answers{"GB"});
  EXPECT_EQ(ChooseCYCanvas::SelectedCountry(), "GB");
  EXPECT_FALSE(ChooseLanguageCanvas::SelectedLanguage().has_value());
}

// Counts the direct children of the item parent, so adding or removing an item means changing
// these numbers.
TEST_F(ChooseCanvases, EveryLanguageAndFlagOfTheGameIsOffered) {
  auto language = Show<ChooseLanguageCanvas>();
  EXPECT_EQ(language->LangItemParent->childCount(), 13);
  auto country = Show<ChooseCYCanvas>();
  EXPECT_EQ(country->LangItemParent->childCount(), 59);
}

TEST_F(ChooseCanvases, TheNarrowFormIsForTheSecondMediationOnLandscapeScreens) {
  const auto windowWidth = [](const engine::Component& canvas) {
    return canvas.transform()
        .Find("Window")
        ->gameObject()
        .GetComponent<engine::RectTransform>()
        ->sizeDelta()
        .x;
  };
  const float wide = windowWidth(*Show<ChooseLanguageCanvas>());
  HxSDK::Config::SDKConfig::Instance().SetMediationEnum(HxSDK::Config::MediationEnum::AltMediation);
  const float narrow = windowWidth(*Show<ChooseLanguageCanvas>());
  EXPECT_LT(narrow, wide);
  // The second mediation is still set, so the portrait resolution alone brings back the wide form.
  engine::Screen::SetResolution(720, 1280);
  EXPECT_EQ(windowWidth(*Show<ChooseLanguageCanvas>()), wide);
}

}  // namespace
