// The settings panel over the menu: the A/B row behind the scene's test switch and the tutorial
// button behind the tutorial switch.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "menu/GuidePanel.h"
#include "menu/LotteryPanel.h"
#include "menu/MenuFixture.h"
#include "menu/SettingPanel.h"
#include "menu/SettingPanelFixture.h"
#include "menu/TestAB.h"
#include "sdk/SDKImp.h"

namespace {

using QM01::MenuPanel;
using QM01::SettingOpenData;
using QM01::SettingPanel;

// Drives the settings panel with the real menu around it. Tests that want the menu call OpenMenu
// first; without it, home and bar are not there to be used.
class SettingOverMenu : public MenuFixture {
 protected:
  // A scene object carrying the test switch, started as the scene starts it.
  void StartTestSwitch(bool on) {
    const auto holder = engine::SceneObject::Create("TestAB");
    // The switch is set before the step below, so the component already has its value when it
    // starts.
    holder->AddComponent<QM01::TestAB>()->OpenTest = on;
    Step();
  }

  void OpenSettings() {
    ui.panel = engine::PanelManager::Open<SettingPanel>(
        engine::UILayer::PopUp, SettingOpenData::Create(OPEN_SETTING_POS::Other, nullptr));
    ASSERT_TRUE(ui.panel);
    Step(60);
  }

  SettingPanelDriver ui;
};

TEST_F(SettingOverMenu, TheTestRowShowsOnlyWhileAStartedSwitchIsOn) {
  OpenMenu();
  OpenSettings();
  // The row's default is checked first, before any switch exists; the loop then checks a started
  // switch that is off and one that is on.
  EXPECT_FALSE(ui.Active("TestABParent")) << "no scene object carries the switch";
  engine::PanelManager::Close<SettingPanel>();
  Step();
  for (const bool on : {false, true}) {
    StartTestSwitch(on);
    OpenSettings();
    EXPECT_EQ(ui.Active("TestABParent"), on) << "switch " << on;
    engine::PanelManager::Close<SettingPanel>();
    Step();
  }
}

TEST_F(SettingOverMenu, ATestButtonFromAnotherPageSavesTheChoiceAndGoesHome) {
  // Starting from another choice makes sure that the "1" read later comes from the button.
  SDKImp::SetABTestConfigs("0");
  OpenMenu();
  bar->OpenLotteryPanel();
  Step();
  const auto lottery = engine::PanelManager::Get<QM01::LotteryPanel>();
  ASSERT_TRUE(lottery && lottery->isShown());
  // The lottery page has replaced the home page, so home showing again at the end is the button's
  // doing.
  ASSERT_FALSE(home->isShown());
  StartTestSwitch(true);
  OpenSettings();
  ui.Tap("BtnTest1");
  // The choice is checked both in the running SDK wrapper and in the saved store, since either
  // could be updated without the other.
  EXPECT_EQ(SDKImp::ABTestConfigs(), "1");
  EXPECT_EQ(store().GetString("ABTestConfigs", ""), "1");
  EXPECT_FALSE(lottery->isShown());
  EXPECT_TRUE(home->isShown());
  EXPECT_TRUE(MenuPanel::CurMenuUIPanel().get() == home.get());
  EXPECT_TRUE(bar->widgets().Find("BtnStart")->Find("ImgSelected")->gameObject().activeSelf());
}

// Over the home page the page is hidden and shown again (its show lets time run) and the bar is
// redrawn (its tab marks come back).
TEST_F(SettingOverMenu, ATestButtonOverTheHomePageShowsItAgainAndRedrawsTheBar) {
  SDKImp::SetABTestConfigs("0");
  OpenMenu();
  StartTestSwitch(true);
  OpenSettings();
  const auto homeMark = bar->widgets().Find("BtnStart")->Find("ImgSelected");
  // The mark is hidden and time is slowed by hand. Home is already shown here, so isShown alone
  // would prove nothing; the mark's return and a time scale of 1 show that the bar and the page
  // were really refreshed.
  homeMark->gameObject().SetActive(false);
  engine::Time::SetTimeScale(0.5f);
  ui.Tap("BtnTest2");
  EXPECT_EQ(store().GetString("ABTestConfigs", ""), "2");
  EXPECT_TRUE(home->isShown());
  EXPECT_TRUE(MenuPanel::CurMenuUIPanel().get() == home.get());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the home page was shown again";
  EXPECT_TRUE(homeMark->gameObject().activeSelf()) << "the bar was redrawn";
}

TEST_F(SettingOverMenu, ATestButtonWithoutTheMenuOnlySavesTheChoice) {
  StartTestSwitch(true);
  OpenSettings();
  ui.Tap("BtnTest3");
  EXPECT_EQ(store().GetString("ABTestConfigs", ""), "3");
  // Looked up by name: the button must not create a home page when no menu is open.
  EXPECT_FALSE(engine::PanelManager::Get("HomePanel"));
}

TEST_F(SettingOverMenu, TheTutorialButtonShowsOnlyWithTheTutorialSwitch) {
  OpenMenu();
  for (const bool on : {false, true}) {
    QM01::GuidePanel::isAddGuide = on;
    OpenSettings();
    EXPECT_EQ(ui.Active("BtnGuide"), on) << "switch " << on;
    engine::PanelManager::Close<SettingPanel>();
    Step();
  }
  // The loop leaves the switch on but the panel closed, so it is opened once more for the tap.
  OpenSettings();
  ui.Tap("BtnGuide");
  EXPECT_TRUE(engine::PanelManager::Get<QM01::GuidePanel>()) << "the tutorial opens over it";
}

}  // namespace
