/*
 * Checks what each answer on the rating panel records, and the order of the panel's opening show.
 * The tests step frames through PopUpFixture, tap widgets by path, then read the saved flag from
 * the store and the review request from the log. Tests that answer after the show step 1.6 s
 * first, because the buttons reach full size only by about 1.55 s.
 */
#include "menu/RatePanel.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "PopUpFixture.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILayer.h"
#include "profile/PlayerModelProxy.h"

using QM01::RatePanel;

class RatePanelTest : public PopUpFixture {
 protected:
  void Open() {
    panel = engine::PanelManager::Open<RatePanel>(engine::UILayer::PopUp);
    ASSERT_TRUE(panel);
  }
  void Tap(std::string_view path) { PanelGestures::Tap(*panel, path); }
  // The default of -1 keeps a flag that was never saved apart from a saved 1.
  bool RatedFive() { return store().GetInt("PlayerModel_IsRateFive", -1) == 1; }
  static float Scale(const engine::Ref<engine::Button>& button) {
    return button->transform().localScale().x;
  }

  engine::Ref<RatePanel> panel;
};

TEST_F(RatePanelTest, FiveStarsRecordTheRatingAndOpenTheReview) {
  Open();
  StepSeconds(1.6f);
  Tap("ImgBG/FiveStarBtn");
  EXPECT_TRUE(RatedFive());
  EXPECT_TRUE(log().Contains("Rate: ")) << "the store's review was asked for";
  StepSeconds(0.4f);
  EXPECT_FALSE(panel->isShown());
}

TEST_F(RatePanelTest, FewerStarsOrTheCloseButtonRecordNothing) {
  // The store and the log are not reset between the two rounds, so a mark left by either answer
  // fails the test.
  for (const char* path : {"ImgBG/LessStarBtn", "ImgBG/CloseBtn"}) {
    Open();
    StepSeconds(1.6f);
    Tap(path);
    StepSeconds(0.4f);
    EXPECT_FALSE(panel->isShown()) << path;
    EXPECT_FALSE(RatedFive()) << path;
    EXPECT_FALSE(log().Contains("Rate: ")) << path;
  }
}

TEST_F(RatePanelTest, StarsLandOneAfterAnotherBeforeTheButtonsGrow) {
  Open();
  ASSERT_EQ(panel->StarImgList.size(), 5u);
  const auto visible = [&] {
    int count = 0;
    for (const auto& star : panel->StarImgList) count += star->gameObject().activeSelf();
    return count;
  };
  // The steps add up: 0.45, 0.65, 1.15, 1.25 and 1.55 s since opening.
  StepSeconds(0.45f);
  EXPECT_EQ(visible(), 0) << "the stars wait for the window and a beat";
  StepSeconds(0.2f);  // 0.65 s: stars 0 and 1 started
  EXPECT_EQ(visible(), 2);
  EXPECT_EQ(Scale(panel->FiveStarBtn), 0.0f);
  StepSeconds(0.5f);  // 1.15 s: the last star has landed, the buttons not yet started
  EXPECT_EQ(visible(), 5);
  EXPECT_FLOAT_EQ(panel->StarImgList.back()->transform().localScale().x, 1.0f);
  EXPECT_EQ(Scale(panel->FiveStarBtn), 0.0f);
  StepSeconds(0.1f);  // 1.25 s
  EXPECT_GT(Scale(panel->FiveStarBtn), 0.0f);
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(Scale(panel->FiveStarBtn), 1.0f);
  EXPECT_FLOAT_EQ(Scale(panel->LessStarBtn), 1.0f);
}

TEST_F(RatePanelTest, AnAnswerDuringTheShowClosesAndStopsTheShow) {
  Open();
  // Half a second in, the show is still running: no star is out at 0.45 s and two are at 0.65 s.
  StepSeconds(0.5f);
  Tap("ImgBG/CloseBtn");
  StepSeconds(0.4f);
  EXPECT_FALSE(panel->isShown());
  // The show's tweens are looked up by the panel's type, so this catches any left running under
  // that id once the panel is hidden.
  EXPECT_FALSE(engine::Tweens::IsTweening(engine::TweenId::Of<RatePanel>()));
  EXPECT_FALSE(RatedFive());
}
