// The settings panel in the menu: values, switches, reset, rows, language and its results.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Language.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/PanelManager.h"
#include "hud/GamePanel.h"
#include "match/GameAudioControl.h"
#include "menu/SettingPanel.h"
#include "menu/SettingPanelFixture.h"
#include "menu/TestAB.h"
#include "profile/GameInfoProxy.h"
#include "profile/SettingProxy.h"
#include "sdk/SDKImp.h"
#include "services/StatsSdk.h"
#include "support/MenuScreenTest.h"

namespace {

using QM01::CmdEnum;
using QM01::SettingOpenData;
using QM01::SettingPanel;
using QM01::SettingProxy;

// The base of the panel tests. The command log holds what the panel has dispatched since the last
// Open(), and `results` gathers every value given to a Recording() callback, so a report made
// twice shows up as a second entry.
class SettingPanelTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    commands.Listen();
  }

  // Asks the proxy again on each call instead of keeping a reference, so a call made after
  // SettingProxy::Reset() reads the settings of that moment.
  QM01::SettingModel& Setting() { return SettingProxy::Instance().Setting(); }

  // The log is cleared last, after the animation frames, so whatever a test counts was sent after
  // the panel had opened. Settings that a test wants as its starting point must therefore be
  // written before this call. Null data stands for a caller that passes no position and no
  // callback.
  void Open(std::shared_ptr<engine::PanelData> data = nullptr) {
    ui.panel = engine::PanelManager::Open<SettingPanel>(engine::UILayer::PopUp, std::move(data));
    ASSERT_TRUE(ui.panel);
    Step(60);  // the show animation and its row
    commands.sent.clear();
  }

  // Open data from the menu with a callback that records each result.
  std::shared_ptr<SettingOpenData> Recording(OPEN_SETTING_POS position) {
    // The callback holds a pointer to the fixture and writes into its `results`, so it must not
    // run after the test has ended.
    return SettingOpenData::Create(position,
                                   [this](SETTING_BTN result) { results.push_back(result); });
  }

  SettingCommandLog commands;
  SettingPanelDriver ui;
  std::vector<SETTING_BTN> results;
};

struct PercentCase {
  float value;
  const char* text;
};

class PercentText : public ::testing::TestWithParam<PercentCase> {};

TEST_P(PercentText, RoundsTheHundredfoldHalvesToEven) {
  EXPECT_EQ(SettingPanel::PercentText(GetParam().value), GetParam().text);
}

// 0.125 and 0.375 are exact in binary, so their hundredfolds are true ties: 12.5 goes down to 12
// and 37.5 up to 38, the even neighbour both times. Plain half-up rounding would give 13% for the
// first.
INSTANTIATE_TEST_SUITE_P(Cases, PercentText,
                         ::testing::Values(PercentCase{0.18f, "18%"}, PercentCase{0.23f, "23%"},
                                           PercentCase{0.125f, "12%"}, PercentCase{0.375f, "38%"},
                                           PercentCase{0.0f, "0%"}, PercentCase{1.0f, "100%"}));

struct StepCase {
  float start;
  const char* button;
  std::optional<float> sent;  // nothing when the press only plays its sound
  const char* shown;
};

// Takes the parameter through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class SensitivityStep : public SettingPanelTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SensitivityStep, PlusAndMinusStayWithinTheRange) {
  SettingProxy::Instance().ModifySensitivity(GetParam().start);
  Open();
  ui.Tap(GetParam().button);
  // A case with a value expects one command that carries it, and the same value in the store. The
  // store's fallback of -1 lies outside the 0 to 1 range, so a key that was not written fails the
  // check.
  if (GetParam().sent) {
    ASSERT_EQ(commands.Count(CmdEnum::ModifySensitivity), 1);
    EXPECT_NEAR(engine::PayloadCast<float>(commands.sent[0].payload), *GetParam().sent, 1e-6f);
    EXPECT_NEAR(store().GetFloat("SettingModel_Sensitivity", -1), *GetParam().sent, 1e-6f);
  } else {
    // Looks at the whole log, not just at the sensitivity command: a press at the end of the range
    // must dispatch nothing.
    EXPECT_TRUE(commands.sent.empty());
  }
  EXPECT_EQ(ui.Text("TxtSensitivityValue"), GetParam().shown);
}

// One press moves the value by 0.05 and the result is held between 0 and 1: 0.98 + 0.05 = 1.03 is
// sent as 1.0, and 0.03 - 0.05 = -0.02 is sent as 0. Starting exactly at 1.0 or 0.0 there is no
// change to send, so the case has no value but still checks the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, SensitivityStep,
    ::testing::Values(StepCase{0.18f, "SensitivityAddBtn", 0.23f, "23%"},
                      StepCase{1.0f, "SensitivityAddBtn", std::nullopt, "100%"},
                      StepCase{0.98f, "SensitivityAddBtn", 1.0f, "100%"},
                      StepCase{0.03f, "SensitivityReduceBtn", 0.0f, "0%"},
                      StepCase{0.0f, "SensitivityReduceBtn", std::nullopt, "0%"},
                      StepCase{0.5f, "SensitivityReduceBtn", 0.45f, "45%"}));

// What reads each setting: the look control and the sights read the saved settings, the sound
// kit its volumes; a new store read is the next run.
struct ReachCase {
  const char* button;
  const char* key;
  float expected;
  // Captureless lambdas convert to these plain function pointers. A switch is read as 1.0 or 0.0
  // so that one float comparison serves all the cases.
  float (*read)(QM01::SettingModel&);
  float (*applied)();  // the sound kit's volume, when the setting is one
};

class SettingsReachTheGame : public SettingPanelTest,
                             public ::testing::WithParamInterface<ReachCase> {};

TEST_P(SettingsReachTheGame, AndSurviveARestart) {
  // Both volumes start in the middle, so a press in either direction has room to move: 0.5 becomes
  // 0.55 or 0.45 and is not held at an end of the range.
  SettingProxy::Instance().SetMusic(0.5f);
  SettingProxy::Instance().SetSoundEffect(0.5f);
  Open();
  ui.Tap(GetParam().button);
  EXPECT_NEAR(GetParam().read(Setting()), GetParam().expected, 1e-6f);
  // Sliders are saved as floats and switches as ints, so the int read serves as the fallback of
  // the float read. If the key holds neither, the result is -1, which no case expects.
  EXPECT_NEAR(store().GetFloat(GetParam().key, store().GetInt(GetParam().key, -1)),
              GetParam().expected, 1e-6f);
  if (GetParam().applied) {
    EXPECT_NEAR(GetParam().applied(), GetParam().expected, 1e-6f);
  }
  // Stands in for the restart: the settings have to be built again from the store, so the last
  // check fails if a value had lived only in memory.
  SettingProxy::Reset();
  EXPECT_NEAR(GetParam().read(Setting()), GetParam().expected, 1e-6f);
}

// Cases other than the two volumes start from the defaults, the same ones that the reset test
// expects: 0.18 + 0.05 = 0.23, 0.30 - 0.05 = 0.25, locking on and so switched to 0, auto shot off
// and so switched to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsReachTheGame,
    ::testing::Values(
        ReachCase{"SensitivityAddBtn", "SettingModel_Sensitivity", 0.23f,
                  [](QM01::SettingModel& s) { return s.Sensitivity(); }, nullptr},
        ReachCase{"SniperSensitivityReduceBtn", "SettingModel_SniperSensitivity", 0.25f,
                  [](QM01::SettingModel& s) { return s.SniperSensitivity(); }, nullptr},
        ReachCase{"MusicAddBtn", "SettingModel_Music", 0.55f,
                  [](QM01::SettingModel& s) { return s.Music(); },
                  [] {
                    const auto music = GameAudioControl::Instance()->m_MusicSource;
                    // Without a music source the case fails on -1 instead of dereferencing null.
                    return music ? music->volume : -1.0f;
                  }},
        ReachCase{"SoundEffectReduceBtn", "SettingModel_SoundEffect", 0.45f,
                  [](QM01::SettingModel& s) { return s.SoundEffect(); },
                  [] { return GameAudioControl::Instance()->m_Volume; }},
        ReachCase{"BtnAutomaticLockingOnOffBtn", "SettingModel_AutomaticLocking", 0.0f,
                  [](QM01::SettingModel& s) { return s.AutomaticLocking() ? 1.0f : 0.0f; },
                  nullptr},
        ReachCase{"BtnAutoShotOnOffBtn", "SettingModel_AutoShot", 1.0f,
                  [](QM01::SettingModel& s) { return s.AutoShot() ? 1.0f : 0.0f; }, nullptr}));

// The black text marks the chosen side of a switch and the plain text the other. Auto shot starts
// off, so its On text is plain at first; after the tap the On text is black and the Off text
// plain.
TEST_F(SettingPanelTest, ASwitchFlipsItsTextsAndMovesItsKnobOnRealTime) {
  Open();
  EXPECT_TRUE(ui.Active("AutoShotOnText"));
  EXPECT_FALSE(ui.Active("AutoShotOnBlackText"));
  // With the scale at zero, an animation on game time would stand still. The knob reaching its
  // mark within the 30 frames below shows that it moves on real time.
  engine::Time::SetTimeScale(0.0f);
  ui.Tap("BtnAutoShotOnOffBtn");
  EXPECT_TRUE(ui.Active("AutoShotOnBlackText"));
  EXPECT_TRUE(ui.Active("AutoShotOffText"));
  EXPECT_FALSE(ui.Active("AutoShotOnText"));
  EXPECT_FALSE(ui.Active("AutoShotOffBlackText"));
  ASSERT_EQ(commands.Count(CmdEnum::ModifyAutoShot), 1);
  EXPECT_TRUE(engine::PayloadCast<bool>(commands.sent[0].payload));
  Step(30);
  // The knob is found by its place, as the button's first child, so adding another child ahead of
  // it would break this check.
  const auto knob = ui.Find("BtnAutoShotOnOffBtn")->GetChild(0);
  EXPECT_NEAR(knob->position().x, ui.Find("AutoShootOnPos")->position().x, 1e-3f);
  // The scale is set through a static call and does not belong to this fixture, so the test puts
  // it back.
  engine::Time::SetTimeScale(1.0f);
}

// Each of the six settings is first moved off its default, so a reset that skipped one would leave
// its old value in the store, and that check would fail.
TEST_F(SettingPanelTest, ResetRestoresEverySettingOnScreenAndInTheStore) {
  auto& proxy = SettingProxy::Instance();
  proxy.ModifySensitivity(0.6f);
  proxy.SetSniperSensitivity(0.9f);
  proxy.SetSoundEffect(0.1f);
  proxy.SetMusic(0.2f);
  proxy.ModifyAutomaticLocking(false);
  proxy.SetAutoShot(true);
  Open();
  // Shows that the panel displays the changed value before the tap; the 100% further down is then
  // the work of the reset and not of a panel that ignored the saved volume.
  EXPECT_EQ(ui.Text("TxtMusicValue"), "20%");
  ui.Tap("OtherPanelResetBtn");
  EXPECT_EQ(commands.Count(CmdEnum::ResetSetting), 1);
  EXPECT_EQ(ui.Text("TxtSensitivityValue"), "18%");
  EXPECT_EQ(ui.Text("TxtSniperSensitivityValue"), "30%");
  EXPECT_EQ(ui.Text("TxtMusicValue"), "100%");
  EXPECT_EQ(ui.Text("TxtSoundEffectValue"), "100%");
  // Locking is on again, hence the black On text, while auto shot is off again, hence its plain On
  // text. The store holds the same pair as 1 and 0.
  EXPECT_TRUE(ui.Active("AutomaticLockingOnBlackText"));
  EXPECT_TRUE(ui.Active("AutoShotOnText"));
  EXPECT_FLOAT_EQ(store().GetFloat("SettingModel_Sensitivity", -1), 0.18f);
  EXPECT_FLOAT_EQ(store().GetFloat("SettingModel_SniperSensitivity", -1), 0.3f);
  EXPECT_FLOAT_EQ(store().GetFloat("SettingModel_SoundEffect", -1), 1.0f);
  EXPECT_FLOAT_EQ(store().GetFloat("SettingModel_Music", -1), 1.0f);
  EXPECT_EQ(store().GetInt("SettingModel_AutomaticLocking", -1), 1);
  EXPECT_EQ(store().GetInt("SettingModel_AutoShot", -1), 0);
}

struct RowCase {
  // Without a position the panel is opened with null data, which differs from passing `Other` even
  // though both must lead to the same layout.
  std::optional<OPEN_SETTING_POS> position;
  const char* row;
  const char* background;
};

class SettingRows : public SettingPanelTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(SettingRows, FollowWhereThePanelWasOpened) {
  Open(GetParam().position ? Recording(*GetParam().position) : nullptr);
  for (const char* row : {"OtherBtnRoot", "PVEBtnRoot", "PVPBtnRoot"}) {
    // Compares each row's visibility with whether it is the expected one, so a second row left
    // visible fails as well as a missing one. The names go through std::string because comparing
    // two `const char*` would compare addresses.
    EXPECT_EQ(ui.Active(row), std::string(row) == GetParam().row) << row;
  }
  for (const char* background : {"PanelImg", "PanelGameImg"}) {
    EXPECT_EQ(ui.Active(background), std::string(background) == GetParam().background)
        << background;
  }
  const auto row = ui.Find(GetParam().row);
  for (int c = 0; c < row->childCount(); ++c) {
    EXPECT_NEAR(row->GetChild(c)->localScale().x, 1.0f, 1e-4f) << "the row has popped in";
  }
}

// Null data, Other and Home share one row and background. PVE and PVP have a row each but share
// the in-game background.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingRows,
    ::testing::Values(RowCase{std::nullopt, "OtherBtnRoot", "PanelImg"},
                      RowCase{OPEN_SETTING_POS::Other, "OtherBtnRoot", "PanelImg"},
                      RowCase{OPEN_SETTING_POS::Home, "OtherBtnRoot", "PanelImg"},
                      RowCase{OPEN_SETTING_POS::PVE, "PVEBtnRoot", "PanelGameImg"},
                      RowCase{OPEN_SETTING_POS::PVP, "PVPBtnRoot", "PanelGameImg"}));

// Three rounds of opening and hiding come before the last opening. If hiding left its listener
// behind, the slider would hold four by then and one move would send four commands.
TEST_F(SettingPanelTest, ASliderKeepsOneListenerHoweverOftenThePanelOpens) {
  for (int i = 0; i < 3; ++i) {
    Open();
    engine::PanelManager::Hide<SettingPanel>();
  }
  Open();
  EXPECT_EQ(ui.Slider("MusicSlider")->onValueChanged.listenerCount(), 1);
  ui.Slider("MusicSlider")->SetValue(0.4f);
  EXPECT_EQ(commands.Count(CmdEnum::ModifyMusic), 1);
  EXPECT_EQ(ui.Text("TxtMusicValue"), "40%");
  engine::PanelManager::Hide<SettingPanel>();
  // Hiding must take the listener away, not merely hide the widget; the slider can still be read
  // through the driver at this point.
  EXPECT_EQ(ui.Slider("MusicSlider")->onValueChanged.listenerCount(), 0);
}

struct ResultCase {
  OPEN_SETTING_POS position;
  const char* button;
  SETTING_BTN result;
};

class SettingResults : public SettingPanelTest, public ::testing::WithParamInterface<ResultCase> {};

// A second tap during the close used to report twice; Home closes at once and still reports.
TEST_P(SettingResults, ADoubleTapReportsOnceWhenTheCloseEnds) {
  Open(Recording(GetParam().position));
  ui.Tap(GetParam().button);
  // Home has already closed the panel after the first tap, so there is nothing left to tap. The
  // other buttons leave it open during the close animation, and there the second tap must be
  // ignored.
  if (engine::PanelManager::Get<SettingPanel>()) ui.Tap(GetParam().button);
  EXPECT_TRUE(results.empty()) << "reported before the close animation ended";
  Step(30);
  // Compares the whole vector, so a wrong value, a missing report and a doubled one all fail. The
  // further 30 frames below give a late second report time to arrive.
  EXPECT_EQ(results, std::vector<SETTING_BTN>{GetParam().result});
  EXPECT_FALSE(engine::PanelManager::Get<SettingPanel>());
  Step(30);
  EXPECT_EQ(results.size(), 1u);
}

// The close button of the Other row reports Continue, the same result as the Continue buttons of
// the match rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingResults,
    ::testing::Values(ResultCase{OPEN_SETTING_POS::PVE, "PVEHomeBtn", SETTING_BTN::Home},
                      ResultCase{OPEN_SETTING_POS::PVE, "PVEReplayBtn", SETTING_BTN::Replay},
                      ResultCase{OPEN_SETTING_POS::PVE, "PVEContinueBtn", SETTING_BTN::Continue},
                      ResultCase{OPEN_SETTING_POS::PVP, "PVPHomeBtn", SETTING_BTN::Home},
                      ResultCase{OPEN_SETTING_POS::PVP, "PVPContinueBtn", SETTING_BTN::Continue},
                      ResultCase{OPEN_SETTING_POS::Other, "CloseBtn", SETTING_BTN::Continue}));

struct HomeCase {
  ::GameMode mode;
  OPEN_SETTING_POS position;
  const char* button;
  bool reportsFailure;
};

class HomeFromAMatch : public SettingPanelTest, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(HomeFromAMatch, ReportsAFailedLevelBeforeHomeOnlyInATeamMatch) {
  QM01::GameInfoProxy::Instance().GameMode = GetParam().mode;
  // Stays empty until the callback runs, which tells a callback that was not called from one that
  // found no progression events.
  std::optional<std::size_t> failuresAtHome;
  // The count is taken inside the callback, at the moment Home is reported, so a failure logged
  // only afterwards would not be counted. Capturing the local by reference works because the
  // callback runs during the Step(30) of this same body.
  Open(SettingOpenData::Create(GetParam().position, [&](SETTING_BTN) {
    failuresAtHome = services::StatsSdk::Instance().log().Names("progression").size();
  }));
  ui.Tap(GetParam().button);
  Step(30);
  ASSERT_TRUE(failuresAtHome);
  EXPECT_EQ(*failuresAtHome > 0, GetParam().reportsFailure);
}

// Team and Zombie use the same position and button, so the game mode alone decides between their
// results.
INSTANTIATE_TEST_SUITE_P(
    Cases, HomeFromAMatch,
    ::testing::Values(HomeCase{::GameMode::Team, OPEN_SETTING_POS::PVP, "PVPHomeBtn", true},
                      HomeCase{::GameMode::Zombie, OPEN_SETTING_POS::PVP, "PVPHomeBtn", false},
                      HomeCase{::GameMode::PVE, OPEN_SETTING_POS::PVE, "PVEHomeBtn", false}));

// Opens with null data, so the close has no callback to call and must still run to its end.
TEST_F(SettingPanelTest, ClosingWithoutACallbackReportsNothingAndCloses) {
  Open();
  ui.Tap("CloseBtn");
  Step(30);
  EXPECT_FALSE(engine::PanelManager::Get<SettingPanel>());
}

TEST_F(SettingPanelTest, ChoosingALanguageReloadsTheMenuOnceAndIsSelectedNextTime) {
  Language::SetMySystemLanguage(engine::SystemLanguage::English);
  Open();
  const auto list = ui.Find("DdLanguage")->gameObject().GetComponent<engine::Dropdown>();
  EXPECT_EQ(list->value(), 0);
  int loads = 0;
  // Registered after the panel has opened, so the count covers only loads from here on. In this
  // list entry 0 is English and entry 5 is Spanish.
  engine::SceneManager::AddSceneLoadedListener([&](const engine::Scene&) { ++loads; });
  list->SetValue(5);
  EXPECT_EQ(Language::MySystemLanguage(), engine::SystemLanguage::Spanish);
  EXPECT_EQ(store().GetString("MySystemLanguage", ""), "Spanish");
  // Checked before any frame has run: the panels close within the choice itself, while the scene
  // load is counted only after the two frames that follow.
  EXPECT_FALSE(engine::PanelManager::Get<SettingPanel>()) << "every panel closed";
  Step(2);
  EXPECT_EQ(loads, 1);

  // Opening the panel again has to put the list on entry 5. That selection must not be taken for a
  // new choice, or each opening would reload the menu, so the load count has to stay at 1.
  Open();
  const auto again = ui.Find("DdLanguage")->gameObject().GetComponent<engine::Dropdown>();
  EXPECT_EQ(again->value(), 5);
  Step(2);
  EXPECT_EQ(loads, 1) << "selecting the current language reloads nothing";
}

TEST_F(SettingPanelTest, OverTheHudTheLanguageListHidesAndATeamMatchHasNoReplay) {
  QM01::GameInfoProxy::Instance().GameMode = ::GameMode::Team;
  // The HUD panel has to be open before the settings panel, since its presence is what this test
  // adds to an ordinary PVP opening.
  ASSERT_TRUE(engine::PanelManager::Open<QM05::GamePanel>());
  Step();
  Open(Recording(OPEN_SETTING_POS::PVP));
  EXPECT_FALSE(ui.Active("DdLanguage"));
  EXPECT_TRUE(ui.Active("PVPHomeBtn"));
  EXPECT_TRUE(ui.Active("PVPContinueBtn"));
  EXPECT_FALSE(ui.Active("PVEReplayBtn"));
}

TEST_F(SettingPanelTest, TheTestRowChoosesTheConfigurationEvenWhenOneIsKnown) {
  // The row depends on this component with `OpenTest` set, so it is created and given a frame
  // before the panel opens.
  engine::SceneObject::Create("TestAB")->AddComponent<QM01::TestAB>()->OpenTest = true;
  Step();
  // A configuration is already known, so the 3 read after the tap shows that the choice replaces
  // it both in memory and in the store.
  SDKImp::SetABTestConfigs("1");
  Open();
  EXPECT_TRUE(ui.Active("TestABParent"));
  ui.Tap("BtnTest3");
  EXPECT_EQ(SDKImp::ABTestConfigs(), "3");
  EXPECT_EQ(store().GetString("ABTestConfigs", ""), "3");
}

}  // namespace
