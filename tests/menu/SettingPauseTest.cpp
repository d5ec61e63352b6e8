// The settings panel as the pause window of a level match: the pause button's route, the frozen
// clock and each way back into the match.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/PanelManager.h"
#include "framework/CommandDispatcher.h"
#include "hud/CmdEnum.h"
#include "match/MatchFixture.h"
#include "menu/OpenPanelInteraction.h"
#include "menu/SettingPanel.h"
#include "menu/SettingPanelFixture.h"
#include "profile/GameInfoProxy.h"
#include "profile/PVEInfoModel.h"

namespace {

using QM01::SettingPanel;

// Sets up a running level match. The interaction that opens the panel is created by hand, and the
// game mode and level record are in place before the match starts.
class SettingPause : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    engine::Screen::SetResolution(1280, 720);
    engine::Screen::SetSafeArea({0, 0, 1280, 720});
    HxFramework::MVC::ViewInteractionBase::Create<QM01::OpenPanelInteraction>();
    engine::SceneManager::LoadScene("UIScene");
    Step();
    auto& info = QM01::GameInfoProxy::Instance();
    info.GameMode = GameMode::PVE;
    info.PVEInfo = std::make_shared<QM01::PVEInfoModel>();
    StartMatch();
    Step(5);
  }

  // What the HUD's pause button sends.
  void Pause() {
    HxFramework::MVC::CommandDispatcher::Instance().Dispatch(
        static_cast<int>(QM05::CmdEnum::GamePause));
    // The panel is fetched and not opened here, so the test fails if the command does not lead to
    // it.
    ui.panel = engine::PanelManager::Get<SettingPanel>();
    ASSERT_TRUE(ui.panel) << "the pause opens the settings panel";
    Step(60);
  }

  SettingPanelDriver ui;
};

TEST_F(SettingPause, StopsTheClockAndShowsTheLevelRow) {
  Pause();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(ui.panel->OpenPosition(), OPEN_SETTING_POS::PVE);
  EXPECT_TRUE(ui.Active("PVEBtnRoot"));
  EXPECT_TRUE(ui.Active("PanelGameImg"));
  EXPECT_NEAR(ui.Find("WindowBg")->localScale().x, 0.85f, 1e-4f)
      << "the show animation runs on real time";
  // 120 frames pass with the panel open; the match clock has to read the same before and after.
  const int clock = entity().GameTime();
  Step(120);
  EXPECT_EQ(entity().GameTime(), clock);
}

struct PauseCase {
  const char* button;
  // The match hooks expected in order. Continue expects none, as it only resumes the running
  // match.
  std::vector<std::string> hooks;
};

class SettingPauseButtons : public SettingPause, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(SettingPauseButtons, ADoubleTapActsOnceAndRestartsTime) {
  Pause();
  // The reference is taken before the tap, so the checks below read this same record: Replay must
  // zero its counts in place, not put a new record in the proxy.
  auto& level = *QM01::GameInfoProxy::Instance().PVEInfo;
  level.KillNumber = 4;
  level.HeadKillNumber = 2;
  ui.Tap(GetParam().button);
  // Home may have closed the panel already. Where it is still open, a second tap that counted
  // would add a second entry to `hookCalls`.
  if (engine::PanelManager::Get<SettingPanel>()) ui.Tap(GetParam().button);
  Step(30);
  EXPECT_EQ(hookCalls, GetParam().hooks);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(engine::PanelManager::Get<SettingPanel>());
  // Only Replay starts the count afresh; Home and Continue must keep the 4 kills.
  if (std::string(GetParam().button) == "PVEReplayBtn") {
    EXPECT_EQ(level.KillNumber, 0);
    EXPECT_EQ(level.HeadKillNumber, 0);
  } else {
    EXPECT_EQ(level.KillNumber, 4);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingPauseButtons,
                         ::testing::Values(PauseCase{"PVEHomeBtn", {"returnToMenu"}},
                                           PauseCase{"PVEReplayBtn", {"openGamePanel"}},
                                           PauseCase{"PVEContinueBtn", {}}));

}  // namespace
