/*
 * Lets a developer overwrite stored player, level and map data from input fields and buttons.
 * OnInit indexes the widgets, binds the buttons, fills the fields and builds one row for each map.
 * A click handler with a field reads it through Input, limits the number to its range and writes
 * it to the models, while text that does not parse changes nothing. Two buttons switch between the
 * general page and the map page.
 */
#include "menu/TestSetPanel.h"

#include <algorithm>
#include <string>

#include "data/DateTime.h"
#include "data/DateTimeUtil.h"
#include "data/Language.h"
#include "engine/core/StaticState.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "framework/ViewDispatcher.h"
#include "match/MatchHooks.h"
#include "menu/HomePanel.h"
#include "menu/TestPanelPVPItem.h"
#include "profile/PVELevelProxy.h"
#include "profile/PVPMapProxy.h"
#include "profile/PlayerModelProxy.h"
#include "profile/ViewEnum.h"

ENGINE_COMPONENT(QM01::TestSetPanel)

namespace QM01 {

// Shared by all instances and switched on by the TestMapModel button; closing the panel does not
// clear it, the registered static reset does.
bool TestSetPanel::IsTestMap = false;

namespace {

// One day in seconds, the unit in which the handlers shift stored timestamps.
constexpr std::int64_t kDay = 86400;
constexpr int kMaxLotteryCnt = 20;
constexpr int kMaxSignDays = 6;
constexpr int kMaxStars = 3;

// The level modes read the switch through the match's hook, which cannot see the menu.
const bool kRegistered = [] {
  engine::StaticState::Register([] { TestSetPanel::IsTestMap = false; });
  // The hook reads the flag on each call, so a match sees a change made long after this
  // registration.
  MatchHooks::Current().isTestMap = [] { return TestSetPanel::IsTestMap; };
  return true;
}();

PlayerModel& Player() { return PlayerModelProxy::Instance().PlayerModel(); }

std::int64_t TodayMidnight() { return DateTimeUtil::GetDateZeroTimeStamp(DateTime::Now()); }

void RaiseDailyRewardSinged() {
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(
      static_cast<int>(ViewEnum::DailyRewardSinged), engine::Payload());
}

}  // namespace

std::optional<int> TestSetPanel::WholeNumber(std::string_view text) {
  return engine::TextFormat::ParseInt(text);
}

void TestSetPanel::OnInit(const std::shared_ptr<engine::PanelData>& uiData) {
  (void)kRegistered;
  TakeOwnData(uiData);
  // The index has to exist before the next steps, because binding, filling and row building all
  // look their widgets up in it.
  widgets_.Build(transform());
  BindButtons();
  FillInputs();
  // The map rows are made while their page is still shown, so each wakes with its widgets.
  BuildMapPage();
  ShowPage(true);
}

void TestSetPanel::BindButtons() {
  // Binds a button to a member function and skips a name that has no button, so a layout may leave
  // some out. The listener captures this panel, which must still exist when the button is clicked.
  const auto bind = [this](std::string_view name, void (TestSetPanel::*handler)()) {
    if (const auto button = widgets_.Get<engine::Button>(name))
      button->onClick.AddListener([this, handler] { (this->*handler)(); });
  };
  bind("PVEMaxLockLevelBtn", &TestSetPanel::OnPVEMaxLockLevelBtnClick);
  bind("PVELevelStarCntBtn", &TestSetPanel::OnPVELevelStarCntBtnClick);
  bind("LotteryCntBtn", &TestSetPanel::OnLotteryCntBtnClick);
  bind("CurCoinBtn", &TestSetPanel::OnCurCoinBtnClick);
  bind("DailySignDaysBtn", &TestSetPanel::OnDailySignDaysBtnClick);
  bind("DailySignRoundBtn", &TestSetPanel::OnDailySignRoundBtnClick);
  bind("PlayerBloodVolumeBtn", &TestSetPanel::OnPlayerBloodVolumeBtnClick);
  bind("ModifyLastSignDateBtn", &TestSetPanel::OnModifyLastSignDateBtnClick);
  bind("ModifyLastLotteryDateBtn", &TestSetPanel::OnModifyLastLotteryDateBtnClick);
  bind("ClearADRReflashTimeBtn", &TestSetPanel::OnClearADRReflashTimeBtnClick);
  bind("ChangeLanguageBtn", &TestSetPanel::OnChangeLanguageBtnClick);
  if (const auto button = widgets_.Get<engine::Button>("TestMapModel"))
    button->onClick.AddListener([] { IsTestMap = true; });
  if (const auto button = widgets_.Get<engine::Button>("NormalModifyBtn"))
    button->onClick.AddListener([this] { ShowPage(true); });
  if (const auto button = widgets_.Get<engine::Button>("PVPMapModifyBtn"))
    button->onClick.AddListener([this] { ShowPage(false); });
  if (const auto button = widgets_.Get<engine::Button>("CloseBtn"))
    button->onClick.AddListener([this] { Close(); });
}

void TestSetPanel::ShowPage(bool normal) {
  widgets_.Show("NormalModifyRoot", normal);
  widgets_.Show("PVPMapModifyRoot", !normal);
}

// Runs once, from OnInit. A handler does not write its limited value back, so after typing 50 for
// the lottery count the field still shows 50 while 20 is stored.
void TestSetPanel::FillInputs() {
  const PlayerModel& player = Player();
  const auto fill = [this](std::string_view field, int value) {
    if (const auto input = widgets_.Get<engine::InputField>(field))
      input->SetText(std::to_string(value));
  };
  fill("PVEMaxLockLevelInputField", player.PVEUnLockMaxLevelId());
  fill("LotteryCntInputField", player.LotteryCnt());
  fill("CurCoinInputField", player.CurCoin());
  fill("DailySignDaysInputField", player.DailyRewardSignDays());
  fill("DailySignRoundInputField", player.DailyRewardSignRoundNumber());
  fill("PlayerBloodVolumeInputField", player.BloodVolume);
}

void TestSetPanel::BuildMapPage() {
  const engine::Ref<TestPanelPVPItem> original =
      widgets_.Get<TestPanelPVPItem>("TestSetPanelPVPItem");
  // Without the template row the map page simply stays empty.
  if (!original) return;
  for (PVPMapModel* map : PVPMapProxy::Instance().MapList()) {
    const engine::Ref<TestPanelPVPItem> item =
        engine::Instantiate(original, original->transform().parent());
    // The row keeps the address of this map, so the proxy's entries must stay in place while the
    // rows exist.
    item->Init(*map);
    pvpItemList.push_back(item);
  }
  // The template is hidden only after the last copy has been made from it.
  original->gameObject().SetActive(false);
  // One rebuild after all rows are in and the template is hidden spares a layout pass for each
  // row.
  if (const auto list =
          original->transform().parent()->gameObject().GetComponent<engine::RectTransform>())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
}

// Empty both when the field is missing and when its text is no whole number, so callers need a
// single test.
std::optional<int> TestSetPanel::Input(std::string_view field) const {
  const auto input = widgets_.Get<engine::InputField>(field);
  return input ? WholeNumber(input->text()) : std::nullopt;
}

void TestSetPanel::OnPVEMaxLockLevelBtnClick() {
  const auto value = Input("PVEMaxLockLevelInputField");
  if (!value) return;
  const auto& levels = PVELevelProxy::Instance().LeveList();
  const int count = static_cast<int>(levels.size());
  // The inner max keeps the upper bound from falling below 1, which clamp requires. With an empty
  // list n becomes 1, neither loop runs, and 1 is still stored as the highest level.
  const int n = std::clamp(*value, 1, std::max(1, count));
  // Levels count from 1 and the list from 0, hence the index level - 1.
  for (int level = 1; level <= std::min(n, count); ++level) levels[level - 1]->SetUnlocked(true);
  // Read before the next line overwrites it, since the loop below needs the old maximum to know
  // which levels to lock again.
  const int previous = Player().PVEUnLockMaxLevelId();
  Player().SetPVEUnLockMaxLevelId(n);
  // Lowering the maximum locks and clears the levels above it: going from 12 to 5 in a list of 30
  // unlocks 1 to 5 and resets 6 to 12. Raising it from 5 to 12 leaves this loop empty. The min
  // guards against a stored maximum beyond the list.
  for (int level = n + 1; level <= std::min(previous, count); ++level) {
    PVELevelModel& model = *levels[level - 1];
    model.SetUnlocked(false);
    model.SetStarCnt(0);
    model.SetPassLevelCnt(0);
  }
}

void TestSetPanel::OnPVELevelStarCntBtnClick() {
  const auto value = Input("PVELevelStarCntInputField");
  if (!value) return;
  // Out-of-range input is pulled to the nearest end, so 5 becomes 3 and -2 becomes 0.
  const int stars = std::clamp(*value, 0, kMaxStars);
  const auto& levels = PVELevelProxy::Instance().LeveList();
  // The stored maximum may exceed the list, so the smaller of the two ends the loop. Levels above
  // it keep their stars.
  const int last = std::min(static_cast<int>(levels.size()), Player().PVEUnLockMaxLevelId());
  for (int level = 1; level <= last; ++level) {
    levels[level - 1]->SetStarCnt(stars);
    // The pass count becomes 1 whatever the star count, 0 included.
    levels[level - 1]->SetPassLevelCnt(1);
  }
}

void TestSetPanel::OnLotteryCntBtnClick() {
  const auto value = Input("LotteryCntInputField");
  if (!value) return;
  Player().SetLotteryCnt(std::clamp(*value, 0, kMaxLotteryCnt));
  // The date moves to today together with the count; OnModifyLastLotteryDateBtnClick does the
  // reverse, taking the date back a day and clearing the count.
  Player().SetLastLotteryDateTime(TodayMidnight());
}

void TestSetPanel::OnCurCoinBtnClick() {
  if (const auto value = Input("CurCoinInputField")) Player().SetCurCoin(std::max(0, *value));
}

void TestSetPanel::OnDailySignDaysBtnClick() {
  const auto value = Input("DailySignDaysInputField");
  if (!value) return;
  Player().SetDailyRewardSignDays(std::clamp(*value, 0, kMaxSignDays));
  // The last sign date becomes the day before today, whatever it was, so repeated clicks give the
  // same date.
  Player().SetDailyRewardLastSignDate(TodayMidnight() - kDay);
  // Raised after both writes, so a listener that reads the player finds the new day count and date
  // together.
  RaiseDailyRewardSinged();
}

void TestSetPanel::OnDailySignRoundBtnClick() {
  if (const auto value = Input("DailySignRoundInputField"))
    Player().SetDailyRewardSignRoundNumber(std::max(0, *value));
}

void TestSetPanel::OnPlayerBloodVolumeBtnClick() {
  if (const auto value = Input("PlayerBloodVolumeInputField"))
    Player().BloodVolume = std::max(0, *value);
}

void TestSetPanel::OnModifyLastSignDateBtnClick() {
  // Steps back from the stored date, not from today, so each click moves it one more day into the
  // past.
  Player().SetDailyRewardLastSignDate(Player().DailyRewardLastSignDate() - kDay);
  RaiseDailyRewardSinged();
}

void TestSetPanel::OnModifyLastLotteryDateBtnClick() {
  Player().SetLastLotteryDateTime(Player().LastLotteryDateTime() - kDay);
  Player().SetLotteryCnt(0);
}

void TestSetPanel::OnClearADRReflashTimeBtnClick() {
  // Sets the time to 720 before now and does not zero it, so it stays a recent timestamp.
  Player().SetAdRewardLastObtainTime(DateTimeUtil::DateTimeToTimeStamp(DateTime::Now()) - 720);
}

void TestSetPanel::OnChangeLanguageBtnClick() {
  // English turns to Japanese and every other language to English, so from a third language the
  // first click gives English and the next Japanese.
  const bool english = Language::MySystemLanguage() == engine::SystemLanguage::English;
  Language::SetMySystemLanguage(english ? engine::SystemLanguage::Japanese
                                        : engine::SystemLanguage::English);
  // The order matters: the language is set before the home page opens, so the page starts under
  // the new one, and closing everything after that would take the new page away too.
  engine::PanelManager::CloseAll();
  engine::PanelManager::Open<HomePanel>(engine::UILayer::Common);
}

void TestSetPanel::ClearUIComponents() {
  UIPanel::ClearUIComponents();
  // Drops the references to the map rows along with the panel's other widgets, so none is kept
  // past the clearing.
  pvpItemList.clear();
  mPrivateData.reset();
}

}  // namespace QM01
