/*
 * Drives the in-game data editor as a user would: the tests save a starting state, open the editor
 * from the home page, type into a field, press the button beside it and read the result back from
 * the profile, levels, maps or store. State has to be saved before the editor opens where its
 * fields are to show it. Typing alone changes no data; the button press applies it. The last test
 * leaves the menu and runs a level match, to show that a switch set in the editor still counts
 * there.
 */
#include "menu/TestSetPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "data/DateTimeUtil.h"
#include "data/Language.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/InputField.h"
#include "match/LevelManager.h"
#include "match/ModeMatchFixture.h"
#include "match/NpcManager.h"
#include "match/PveNpcManager.h"
#include "menu/TestPanelPVPItem.h"
#include "profile/PVEInfoModel.h"
#include "profile/PVELevelProxy.h"
#include "profile/PVPMapProxy.h"

using QM01::TestSetPanel;

namespace {

// Midnight below is found by taking the local time of day off the start time. With a start of
// 100000 and an offset of 3600, local time is 103600, which is 17200 seconds into its day; 100000
// - 17200 = 82800, and adding the offset gives 86400, a whole day.
constexpr std::int64_t kDay = 86400;
// Midnight of the fixture's first day, local time.
constexpr std::int64_t kTodayMidnight =
    EngineTest::kStartUnixSeconds -
    (EngineTest::kStartUnixSeconds + EngineTest::kUtcOffsetSeconds) % kDay;

}  // namespace

// Open() must come before Type(), Press() and InputText(), since all three work on the `panel` it
// sets. The level helpers go to the proxy and work without it.
class TestSetPanelTest : public MenuFixture {
 protected:
  void Open() {
    home = engine::PanelManager::Open<QM01::HomePanel>();
    ASSERT_TRUE(home);
    home->OnOpenModifyGameDataBtnClick();
    panel = engine::PanelManager::Get<TestSetPanel>();
    ASSERT_TRUE(panel) << "the home page opens the editor";
    Step();
  }

  // Fills the field only. Press() then sends a tap to the named button, so the value takes the
  // same way as a user's input.
  void Type(std::string_view field, std::string_view text) {
    const auto input = panel->Widgets().Get<engine::InputField>(field);
    ASSERT_TRUE(input) << field;
    input->SetText(std::string(text));
  }
  void Press(std::string_view button) {
    PanelGestures::Tap(*panel, PathOf(*panel, panel->Widgets(), button));
  }
  std::string InputText(std::string_view field) const {
    return panel->Widgets().Get<engine::InputField>(field)->text();
  }
  std::vector<QM01::PVELevelModel*> Levels() const {
    return QM01::PVELevelProxy::Instance().LeveList();
  }
  // Levels count from 1 and the list from 0. The list holds pointers, so these writes reach the
  // proxy's own models; at() throws for a level that does not exist.
  void SetLevel(int level, bool unlocked, int stars, int passes) {
    QM01::PVELevelModel& model = *Levels().at(level - 1);
    model.SetUnlocked(unlocked);
    model.SetStarCnt(stars);
    model.SetPassLevelCnt(passes);
  }

  engine::Ref<TestSetPanel> panel;
};

TEST(TestSetPanelInput, ReadsWholeNumbersOnly) {
  EXPECT_EQ(TestSetPanel::WholeNumber("42"), 42);
  EXPECT_EQ(TestSetPanel::WholeNumber(" -5 "), -5);
  EXPECT_EQ(TestSetPanel::WholeNumber("+7"), 7);
  // Spaces around a number and a leading sign are accepted, but one stray character refuses the
  // whole text: "12abc" is not read as 12. The last entry does not fit a 32-bit int and is
  // refused, not cut down.
  for (const char* bad : {"", " ", "abc", "12abc", "1.5", "99999999999"})
    EXPECT_FALSE(TestSetPanel::WholeNumber(bad)) << bad;
}

TEST_F(TestSetPanelTest, OpensInThePopUpLayerFilledWithTheSavedValues) {
  // Saved before Open(), because the fields take their text from the profile when the editor
  // opens.
  player().SetCurCoin(1234);
  player().SetLotteryCnt(4);
  Open();
  EXPECT_EQ(panel->layer(), engine::UILayer::PopUp);
  EXPECT_EQ(InputText("CurCoinInputField"), "1234");
  EXPECT_EQ(InputText("LotteryCntInputField"), "4");
  EXPECT_EQ(InputText("PlayerBloodVolumeInputField"), "200");
  EXPECT_EQ(InputText("PVELevelStarCntInputField"), "");
  EXPECT_TRUE(panel->Widgets().Shown("NormalModifyRoot"));
  EXPECT_FALSE(panel->Widgets().Shown("PVPMapModifyRoot"));
}

namespace {

struct EditorValueCase {
  const char* field;
  const char* button;
  const char* text;
  // Gets the running fixture, so each case can look at whatever its button is meant to change,
  // including a second value such as a date.
  std::function<void(TestSetPanelTest&)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EditorValueCase. Failures then name the button and text instead of printing raw bytes.
void PrintTo(const EditorValueCase& c, std::ostream* os) {
  *os << c.button << " \"" << c.text << "\"";
}

}  // namespace

class TestSetPanelValues : public TestSetPanelTest,
                           public ::testing::WithParamInterface<EditorValueCase> {};

TEST_P(TestSetPanelValues, WriteTheClampedNumberStraightToTheProfile) {
  // The coins and the sign round get known values that are not zero, so refused text, which leaves
  // 500 or 2 in place, can be told from a number clamped to 0.
  player().SetCurCoin(500);
  player().SetDailyRewardSignRoundNumber(2);
  Open();
  const EditorValueCase& c = GetParam();
  Type(c.field, c.text);
  Press(c.button);
  c.check(*this);
}

// Text that is no number changes nothing, while a number out of range is brought to the nearest
// limit: -5 coins become 0, 25 draws become 20 and 9 sign days become 6. Two buttons also set a
// date: the draw count marks today as the last draw, and the sign days mark yesterday as the last
// signing, both at local midnight.
INSTANTIATE_TEST_SUITE_P(
    Buttons, TestSetPanelValues,
    ::testing::Values(
        EditorValueCase{"CurCoinInputField", "CurCoinBtn", "abc",
                        [](TestSetPanelTest& t) { EXPECT_EQ(t.player().CurCoin(), 500); }},
        EditorValueCase{
            "CurCoinInputField", "CurCoinBtn", "-5",
            [](TestSetPanelTest&) {
              EXPECT_EQ(engine::KeyValueStore::Current().GetInt("PlayerModel_CurCoin", -1), 0);
            }},
        EditorValueCase{"CurCoinInputField", "CurCoinBtn", "9000",
                        [](TestSetPanelTest& t) { EXPECT_EQ(t.player().CurCoin(), 9000); }},
        EditorValueCase{"LotteryCntInputField", "LotteryCntBtn", "25",
                        [](TestSetPanelTest& t) {
                          EXPECT_EQ(t.player().LotteryCnt(), 20);
                          EXPECT_EQ(t.player().LastLotteryDateTime(), kTodayMidnight);
                        }},
        EditorValueCase{"DailySignDaysInputField", "DailySignDaysBtn", "9",
                        [](TestSetPanelTest& t) {
                          EXPECT_EQ(t.player().DailyRewardSignDays(), 6);
                          EXPECT_EQ(t.player().DailyRewardLastSignDate(), kTodayMidnight - kDay);
                        }},
        EditorValueCase{
            "DailySignRoundInputField", "DailySignRoundBtn", "-3",
            [](TestSetPanelTest& t) { EXPECT_EQ(t.player().DailyRewardSignRoundNumber(), 0); }},
        EditorValueCase{
            "DailySignRoundInputField", "DailySignRoundBtn", "x",
            [](TestSetPanelTest& t) { EXPECT_EQ(t.player().DailyRewardSignRoundNumber(), 2); }},
        EditorValueCase{"PlayerBloodVolumeInputField", "PlayerBloodVolumeBtn", "150",
                        [](TestSetPanelTest& t) { EXPECT_EQ(t.player().BloodVolume, 150); }}));

TEST_F(TestSetPanelTest, LoweringTheHighestLevelLocksAndClearsTheLevelsAboveIt) {
  for (int level = 1; level <= 7; ++level) SetLevel(level, true, 2, 1);
  // Level 9 is locked and lies above the old highest level of 7, yet has a star and passes. It
  // shows where the clearing stops.
  SetLevel(9, false, 1, 4);
  player().SetPVEUnLockMaxLevelId(7);
  Open();
  Type("PVEMaxLockLevelInputField", "3");
  Press("PVEMaxLockLevelBtn");
  EXPECT_EQ(player().PVEUnLockMaxLevelId(), 3);
  for (int level = 1; level <= 3; ++level) {
    EXPECT_TRUE(Levels()[level - 1]->Unlocked()) << level;
    EXPECT_EQ(Levels()[level - 1]->StarCnt(), 2) << level;
  }
  // Going from 7 down to 3 locks levels 4 to 7 and clears their stars and passes; levels 1 to 3
  // keep their two stars.
  for (int level = 4; level <= 7; ++level) {
    EXPECT_FALSE(Levels()[level - 1]->Unlocked()) << level;
    EXPECT_EQ(Levels()[level - 1]->StarCnt(), 0) << level;
    EXPECT_EQ(Levels()[level - 1]->PassLevelCnt(), 0) << level;
  }
  EXPECT_EQ(Levels()[8]->StarCnt(), 1) << "levels above the old highest are untouched";
  EXPECT_EQ(Levels()[8]->PassLevelCnt(), 4);

  // Far more than there are levels, so the value is held at the size of the list and the last
  // level becomes unlocked.
  Type("PVEMaxLockLevelInputField", "100000");
  Press("PVEMaxLockLevelBtn");
  EXPECT_EQ(player().PVEUnLockMaxLevelId(), static_cast<int>(Levels().size()));
  EXPECT_TRUE(Levels().back()->Unlocked());
}

TEST_F(TestSetPanelTest, StarsGoToEveryUnlockedLevelClampedToThree) {
  player().SetPVEUnLockMaxLevelId(4);
  // Level 5 is the first one above the highest unlocked level, so it must stay without stars.
  SetLevel(5, false, 0, 0);
  Open();
  Type("PVELevelStarCntInputField", "5");
  Press("PVELevelStarCntBtn");
  // The 5 typed above is held at 3 stars. Each of these levels must also show one pass, so that it
  // has no stars without having been passed.
  for (int level = 1; level <= 4; ++level) {
    EXPECT_EQ(Levels()[level - 1]->StarCnt(), 3) << level;
    EXPECT_EQ(Levels()[level - 1]->PassLevelCnt(), 1) << level;
  }
  EXPECT_EQ(Levels()[4]->StarCnt(), 0);
}

TEST_F(TestSetPanelTest, TheOneTapButtonsMoveTheSavedDaysBack) {
  player().SetDailyRewardLastSignDate(kTodayMidnight);
  player().SetLastLotteryDateTime(kTodayMidnight);
  player().SetLotteryCnt(5);
  Open();
  // The trailing underscore is needed because `signed` is a keyword. The listener is added after
  // the editor has opened, so the count starts with the button presses.
  int signed_ = 0;
  HxFramework::MVC::ViewDispatcher::Instance().AddEventListener(
      static_cast<int>(QM01::ViewEnum::DailyRewardSinged),
      HxFramework::Handler([&signed_](const engine::Payload&) { ++signed_; }));
  // Moves the last signing from today to yesterday and announces it once to the views, so that the
  // open home page can follow the change.
  Press("ModifyLastSignDateBtn");
  EXPECT_EQ(player().DailyRewardLastSignDate(), kTodayMidnight - kDay);
  EXPECT_EQ(signed_, 1);
  // Besides moving the day back, this sets the draw count from 5 to 0.
  Press("ModifyLastLotteryDateBtn");
  EXPECT_EQ(player().LastLotteryDateTime(), kTodayMidnight - kDay);
  EXPECT_EQ(player().LotteryCnt(), 0);
  Press("ClearADRReflashTimeBtn");
  EXPECT_EQ(player().AdRewardLastObtainTime(), kStartUnixSeconds - 720);
}

TEST_F(TestSetPanelTest, ChangingTheLanguageSwapsEnglishAndJapaneseAndReopensTheHomePage) {
  Language::SetMySystemLanguage(engine::SystemLanguage::English);
  Open();
  Press("ChangeLanguageBtn");
  // The home page is looked for only after these two frames, which give the menu time to come
  // back.
  Step(2);
  EXPECT_EQ(Language::MySystemLanguage(), engine::SystemLanguage::Japanese);
  EXPECT_FALSE(engine::PanelManager::Get<TestSetPanel>()) << "every panel closes";
  EXPECT_TRUE(engine::PanelManager::Get<QM01::HomePanel>());
}

TEST_F(TestSetPanelTest, TheMapPageListsEveryTeamMapToUnlockOrGiveMVPs) {
  const auto& maps = QM01::PVPMapProxy::Instance().MapList();
  QM01::PVPMapModel& locked = *maps.front();
  // Locks the first map before the page is built, so the unlock button at the end has something to
  // change.
  locked.SetUnlocked(false);
  Open();
  Press("PVPMapModifyBtn");
  EXPECT_FALSE(panel->Widgets().Shown("NormalModifyRoot"));
  // Has to stop the test when the sizes differ, as the next line takes the first row and an empty
  // list has none. That row belongs to the first map in the proxy's list.
  ASSERT_EQ(panel->pvpItemList.size(), maps.size());
  const auto& row = panel->pvpItemList.front();
  EXPECT_EQ(row->MapNameText->text, locked.MapName);
  EXPECT_EQ(row->ModifyMVPCntInputField->text(), std::to_string(locked.MVPCnt()));
  row->ModifyMVPCntInputField->SetText("12");
  PanelGestures::Tap(*row->ModifyMVPCntBtn->gameObject().GetComponent<engine::RectTransform>());
  EXPECT_EQ(locked.MVPCnt(), 12);
  // Text that is no number is refused here too, so the count stays at the 12 written just before.
  row->ModifyMVPCntInputField->SetText("many");
  PanelGestures::Tap(*row->ModifyMVPCntBtn->gameObject().GetComponent<engine::RectTransform>());
  EXPECT_EQ(locked.MVPCnt(), 12);
  PanelGestures::Tap(*row->UnLockMapBtn->gameObject().GetComponent<engine::RectTransform>());
  EXPECT_TRUE(locked.Unlocked());
}

TEST_F(TestSetPanelTest, TheTestMapSwitchStaysOnAfterTheEditorCloses) {
  Open();
  EXPECT_FALSE(NpcManager::IsTestMap());
  Press("TestMapModel");
  // The switch is a static member of the panel class, not part of the open panel. That is why the
  // modes can still read it through NpcManager after the editor has gone.
  EXPECT_TRUE(TestSetPanel::IsTestMap);
  Press("CloseBtn");
  Step(2);
  EXPECT_FALSE(engine::PanelManager::Get<TestSetPanel>());
  EXPECT_TRUE(NpcManager::IsTestMap());
}

// The switch as the level modes see it: a PVE level then marks its points with standing
// figures and sends no bot.
class TestSetPanelMatch : public ModeMatch<PveNpcManager> {};

TEST_F(TestSetPanelMatch, TheSwitchPlacesTheTestFiguresOnAPveLevel) {
  engine::Screen::SetResolution(1280, 720);
  const auto editor = engine::PanelManager::Open<TestSetPanel>(engine::UILayer::PopUp);
  ASSERT_TRUE(editor);
  Step();
  // The switch is turned on through the editor itself and before the scene starts, so the level
  // begins with it set.
  PanelGestures::Tap(*editor, "Window/NormalModifyRoot/TestMapModel");
  editor->Close();
  Points("PathPoint", {{-10, 0, 10}, {10, 0, 10}, {-10, 0, -10}, {10, 0, -10}});
  Points("AvoidPoint", {{-20, 0, 0}, {20, 0, 0}});
  auto level = engine::SceneObject::Create("LevelPoint");
  // Three points under the level's object. The figures are counted against these, not against the
  // four path points or the two avoid points.
  auto group = Points("Group", {{-5, 0, 5}, {5, 0, 5}, {0, 0, -5}});
  group->transform().SetParent(level->transform());
  auto record = std::make_shared<QM01::PVEInfoModel>();
  record->CurrentLevelId = 1;
  // Four enemies are asked for, so an empty bot list below is due to the switch and not to a level
  // without enemies.
  record->EnemyNum = 4;
  record->EnemyDamage = 0.3f;
  QM01::GameInfoProxy::Instance().PVEInfo = record;
  QM01::GameInfoProxy::Instance().GameMode = GameMode::PVE;
  StartScene();
  Step(60);
  ASSERT_TRUE(manager);
  EXPECT_TRUE(manager->NpcList.empty()) << "no bot is sent";
  // The figures carry an Npc component but are not in the manager's NpcList, so they have to be
  // searched for in the scene: three, one for each point of the group.
  EXPECT_EQ(engine::FindObjectsOfType<Npc>().size(), 3u) << "one figure per point";
}
