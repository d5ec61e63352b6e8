/*
 * Opens the guide panel and walks its video pages, checking the page index, the one active page,
 * the video player and the engine's time scale together. The game mode is set before the panel
 * opens, because it decides whether opening stops time: PVE does, Team does not. Pages turn by
 * call or when the video's clock stands still, and leaving the last one closes the panel.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "menu/GuidePanel.h"
#include "menu/MenuTest.h"
#include "profile/GameInfoProxy.h"

namespace {

using QM01::GuidePanel;

class Guide : public MenuTest {
 protected:
  engine::Ref<GuidePanel> Open() {
    return engine::PanelManager::Open<GuidePanel>(engine::UILayer::PopUp);
  }
  // Child i of the panel is page i, so the pages must be its first kPageCount children; -1 means
  // no page is active.
  static int ShownPage(const GuidePanel& panel) {
    int shown = -1;
    for (int i = 0; i < GuidePanel::kPageCount; ++i) {
      if (panel.transform().GetChild(i)->gameObject().activeSelf()) {
        EXPECT_EQ(shown, -1) << "two pages shown";
        shown = i;
      }
    }
    return shown;
  }
  // The player must sit on the page's own object and play its file. The leading slash keeps page 1
  // from matching a name such as 11.mp4.
  static bool Watches(const GuidePanel& panel, int page) {
    return panel.m_VideoPlayer &&
           panel.m_VideoPlayer->url().ends_with("/" + std::to_string(page) + ".mp4") &&
           &panel.m_VideoPlayer->gameObject() == &panel.transform().GetChild(page)->gameObject();
  }
};

TEST_F(Guide, OpensOnTheFirstVideoAndStopsTheGameOutsideTeamMatches) {
  QM01::GameInfoProxy::Instance().GameMode = GameMode::PVE;
  const engine::Ref<GuidePanel> panel = Open();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->m_GuideIndex, 0);
  EXPECT_EQ(ShownPage(*panel), 0);
  EXPECT_TRUE(Watches(*panel, 0));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(panel->TxtSkip->text, "Skip");
}

TEST_F(Guide, InTeamMatchesTheGameRunsOn) {
  QM01::GameInfoProxy::Instance().GameMode = GameMode::Team;
  Open();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(Guide, BackAndForwardWalkThePagesAndForwardOnTheLastCloses) {
  QM01::GameInfoProxy::Instance().GameMode = GameMode::PVE;
  const engine::Ref<GuidePanel> panel = Open();
  panel->LastGuide();
  EXPECT_EQ(panel->m_GuideIndex, 0);
  panel->NextGuide();
  panel->NextGuide();
  EXPECT_EQ(ShownPage(*panel), 2);
  // A non-zero clock is planted so that the reset on a page turn becomes visible.
  panel->m_LastTime = 1.5;
  panel->LastGuide();
  EXPECT_EQ(ShownPage(*panel), 1);
  EXPECT_TRUE(Watches(*panel, 1));
  EXPECT_EQ(panel->m_LastTime, 0.0);
  panel->NextGuide();
  panel->NextGuide();
  EXPECT_EQ(ShownPage(*panel), 3);
  panel->NextGuide();
  Step();
  EXPECT_FALSE(panel);
  // No HUD: leaving the tutorial always lets the game run again.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(Guide, AVideoWhoseClockStopsMovesOnAfterAFifthOfASecondOfRealTimeWhileStopped) {
  QM01::GameInfoProxy::Instance().GameMode = GameMode::PVE;
  const engine::Ref<GuidePanel> panel = Open();
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  // The first video plays to its end, then its clock stands still.
  const double length = panel->m_VideoPlayer->length();
  ASSERT_GT(length, 0.5);
  double watched = 0.0;
  int frames = 0;
  // The clock is read before each step, since the page turn resets it; the loop gives up after
  // 1800 frames, 30 seconds.
  for (; frames < 60 * 30 && panel->m_GuideIndex == 0; ++frames) {
    watched = panel->m_LastTime;
    Step();
  }
  EXPECT_EQ(panel->m_GuideIndex, 1);
  EXPECT_NEAR(watched, length, 0.1);
  // Its end, and then a fifth of a second of standing still.
  EXPECT_GE(frames / 60.0, length + 0.2);
  // For a 5 second video the turn must fall between 5.2 and 5.3 seconds, which is frames 312 to
  // 318.
  EXPECT_LE(frames / 60.0, length + 0.3);
  EXPECT_TRUE(Watches(*panel, 1));
}

}  // namespace
