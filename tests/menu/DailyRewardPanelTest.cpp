/*
 * Runs the daily reward calendar over many simulated days and checks which row can be claimed,
 * what is saved and which pop-up takes over. A claim goes from the button to an ad and, once that
 * pays, to the sign command, the saved day and round, and the reward list. The fixture moves the
 * clock, opens the panel and records the commands, so each visit can be compared with the stored
 * values. Other tests call the mediator directly to check how rewards are turned into gold or
 * doubled, or feed in faulty tables.
 */
#include "menu/DailyRewardPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "RewardFixture.h"
#include "data/BaseData.h"
#include "data/DateTime.h"
#include "data/DateTimeUtil.h"
#include "engine/core/EnumNames.h"
#include "engine/core/LogSink.h"
#include "engine/ui/Text.h"
#include "framework/mvc/HxApplicationBasse.h"
#include "framework/ui/ZRCommonUIData.h"
#include "menu/DailyRewardItemUI.h"
#include "menu/DailyRewardPanelMediator.h"
#include "menu/DailyRewardRoundUI.h"
#include "menu/GetNewWeaponPanel.h"
#include "menu/GiftBoxObtainItemsPanel.h"
#include "menu/PopupWidgets.h"
#include "menu/PromptPopPanel.h"
#include "profile/GiftBoxRewardCarrier.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WeaponProxy.h"

namespace {

using QM01::DailyRewardPanel;
using QM01::PopupWidgets;

constexpr std::int64_t kDay = 24 * 3600;
// The button's full path; the long test cuts off its last part to reach the disabled button beside
// it.
constexpr std::string_view kClaim = "RewardContent/AdObtainRewardBtnRoot/AdObtainRewardBtn";

// The calendar opened from the home page, with its two reward routes.
class DailyRewardTest : public RewardFixture {
 protected:
  void SetUp() override {
    RewardFixture::SetUp();
    // LastSigned and SentCount look through the recorded commands, so both are recorded before the
    // first panel opens.
    Record(static_cast<int>(QM01::CmdEnum::DailyRewardSinged));
    Record(static_cast<int>(QM01::CmdEnum::ObtainRewardItemListCmd));
    // The base for the expected sign dates: a claim is stored as the midnight of its day, which is
    // this value plus whole days.
    firstMidnight = DateTimeUtil::GetDateZeroTimeStamp(DateTime::Now());
  }

  engine::Ref<DailyRewardPanel> Open() {
    const auto panel = engine::PanelManager::Open<DailyRewardPanel>(
        engine::UILayer::PopUp, DailyRewardPanel::OpenData::Create(0, [this] { ++hidden; }));
    // Lets the entrance animation finish, so that taps reach a panel at rest.
    StepSeconds(1.0f);
    return panel;
  }

  // Day `day` after the first, at the same hour.
  void GoTo(int day) { clock().Set(kStartUnixSeconds + day * kDay); }

  // A key never written reads as its default, 0.
  int Saved(const char* key) { return store().GetInt(key, 0); }

  // False for a missing node as well as for a hidden one. The whole chain of parents counts, so a
  // cell inside a hidden round is not active.
  static bool Active(const engine::UIPanel& panel, std::string_view path) {
    const auto node = PopupWidgets::Node(panel, path);
    return node && node->gameObject().activeInHierarchy();
  }

  // The row id the last claim saved.
  int LastSigned() const {
    // Searches from the newest command back, so the first hit is the latest claim; -1 means none
    // was sent.
    for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
      if (it->command == static_cast<int>(QM01::CmdEnum::DailyRewardSinged))
        return engine::PayloadCast<int>(it->payload);
    }
    return -1;
  }

  std::int64_t firstMidnight = 0;
  int hidden = 0;
};

struct Visit {
  int day;
  // The row the tap claims; -1 when there is nothing to claim and the prompt opens.
  int claims;
  // The saved number of signed days and the saved round, both as they stand after the visit.
  int signedDays;
  int round;
  // The pop-up the claim hands over to.
  const char* handedTo;
};

// Fourteen days and more, with gaps: a missed day never resets the round, the seventh claim
// ends it, and the next round starts on a later day.
TEST_F(DailyRewardTest, FourteenDaysAcrossRoundsWithMissedDays) {
  // Rows 0 to 6 form the first round and 7 to 13 the second. The seventh claim saves 7 days and
  // raises the round at once; the count starts again at 1 only with the next claim. After row 13
  // the second round repeats, so day 21 claims row 7. Of the 17 visits two find nothing to claim,
  // which leaves 15 sign commands.
  const std::vector<Visit> visits = {
      {0, 0, 1, 0, "GiftBoxObtainItemsPanel"},   {0, -1, 1, 0, "PromptPopPanel"},
      {1, 1, 2, 0, "GiftBoxObtainItemsPanel"},   {2, 2, 3, 0, "GiftBoxObtainItemsPanel"},
      {5, 3, 4, 0, "GiftBoxObtainItemsPanel"},   {6, 4, 5, 0, "GiftBoxObtainItemsPanel"},
      {7, 5, 6, 0, "GiftBoxObtainItemsPanel"},   {8, 6, 7, 1, "GetNewWeaponPanel"},
      {8, -1, 7, 1, "PromptPopPanel"},           {9, 7, 1, 1, "GiftBoxObtainItemsPanel"},
      {10, 8, 2, 1, "GiftBoxObtainItemsPanel"},  {13, 9, 3, 1, "GiftBoxObtainItemsPanel"},
      {14, 10, 4, 1, "GiftBoxObtainItemsPanel"}, {15, 11, 5, 1, "GiftBoxObtainItemsPanel"},
      {16, 12, 6, 1, "GiftBoxObtainItemsPanel"}, {20, 13, 7, 2, "GiftBoxObtainItemsPanel"},
      {21, 7, 1, 2, "GiftBoxObtainItemsPanel"},
  };
  // Visits without a claim leave this as it is, because the stored sign date must not move then
  // either.
  int lastClaimDay = 0;
  for (const Visit& v : visits) {
    SCOPED_TRACE("day " + std::to_string(v.day) + " row " + std::to_string(v.claims));
    GoTo(v.day);
    const auto panel = Open();
    ASSERT_TRUE(panel);
    // The saved round in the table is the one after the visit, so for a claim the row decides: row
    // 6 still shows the first round although the round then becomes 1. With nothing to claim the
    // saved round decides, so the second visit on day 8 already shows the second round.
    const std::string round =
        v.claims >= 7 || (v.claims < 0 && v.round > 0) ? "SecondRound" : "FirstRound";
    EXPECT_TRUE(Active(*panel, "RewardContent/" + round));
    const std::size_t adsBefore = ads.asked.size();
    Tap(*panel, kClaim);
    if (v.claims >= 0) {
      ASSERT_EQ(ads.asked.size(), adsBefore + 1);
      EXPECT_EQ(ads.asked.back(), "DailyRewardPanel");
      ads.Pay();
      lastClaimDay = v.day;
      EXPECT_EQ(LastSigned(), v.claims);
      // Cells are numbered from 1 within their round: row 9 gives 9 % 7 + 1 = 3, the cell Day3.
      const int cell = v.claims % 7 + 1;
      EXPECT_TRUE(Active(
          *panel, "RewardContent/" + round + "/Day" + std::to_string(cell) + "/IsSignedRoot"));
      EXPECT_TRUE(Active(
          *panel, std::string(kClaim.substr(0, kClaim.rfind('/'))) + "/UnClickAdObtainRewardBtn"));
    } else {
      EXPECT_EQ(ads.asked.size(), adsBefore) << "nothing to claim asks for no ad";
    }
    Step();
    // The panel opened last stands at the end of the list, so this is the one the tap handed over
    // to.
    const auto handedTo = engine::PanelManager::panels().back();
    EXPECT_EQ(handedTo->panelName(), v.handedTo);
    EXPECT_EQ(Saved("PlayerModel_DailyRewardSignDays"), v.signedDays);
    EXPECT_EQ(Saved("PlayerModel_DailyRewardSignRoundNumber"), v.round);
    EXPECT_EQ(QM01::PlayerModelProxy::Instance().PlayerModel().DailyRewardLastSignDate(),
              firstMidnight + lastClaimDay * kDay);
    // Clears the calendar and the pop-up, so the next visit builds its panel from the saved state.
    engine::PanelManager::CloseAll();
    Step();
  }
  EXPECT_EQ(SentCount(static_cast<int>(QM01::CmdEnum::DailyRewardSinged)), 15);
}

TEST_F(DailyRewardTest, AfterASkippedWeekendTheNextDayIsClaimableAndTheEarlierOnesShowClaimed) {
  // Claims rows 0 to 2 on three days in a row. Days 3 and 4 are then skipped, and day 5 must offer
  // the fourth cell.
  for (int day = 0; day < 3; ++day) {
    GoTo(day);
    Tap(*Open(), kClaim);
    ads.Pay();
    engine::PanelManager::CloseAll();
    Step();
  }
  GoTo(5);
  const auto panel = Open();
  for (int cell = 1; cell <= 3; ++cell)
    EXPECT_TRUE(
        Active(*panel, "RewardContent/FirstRound/Day" + std::to_string(cell) + "/IsSignedRoot"));
  EXPECT_TRUE(Active(*panel, "RewardContent/FirstRound/Day4/EnableSignedRoot"));
  EXPECT_TRUE(Active(*panel, "RewardContent/FirstRound/Day4/DaliyEffect"));
  EXPECT_TRUE(Active(*panel, "RewardContent/FirstRound/Day5/UnSignedRoot"));
  // Row ids count from 0, so the fourth cell belongs to id 3.
  EXPECT_EQ(panel->mediator->PageData->EnableSignRewardDayData->Id, 3);
}

TEST_F(DailyRewardTest, AClaimIsPaidOnceHoweverManyAdsPayOut) {
  const auto panel = Open();
  Tap(*panel, kClaim);
  // Kept aside because the second tap replaces the pending payout. Both are then run, the newer
  // one first, and only one may count.
  const auto first = ads.pending;
  Tap(*panel, kClaim);
  ASSERT_EQ(ads.asked.size(), 2u);
  ads.Pay();
  first();
  EXPECT_EQ(SentCount(static_cast<int>(QM01::CmdEnum::DailyRewardSinged)), 1);
  EXPECT_EQ(SentCount(static_cast<int>(QM01::CmdEnum::ObtainRewardItemListCmd)), 1);
  EXPECT_EQ(Saved("PlayerModel_DailyRewardSignDays"), 1);
}

TEST_F(DailyRewardTest, AFailedAdClaimsNothing) {
  const auto panel = Open();
  Tap(*panel, kClaim);
  ads.Fail();
  Step();
  EXPECT_EQ(Saved("PlayerModel_DailyRewardSignDays"), 0);
  // The row stays open, so the player can try again on the same day.
  EXPECT_TRUE(panel->mediator->PageData->EnableSignRewardDayData->EnableSign);
}

TEST_F(DailyRewardTest, ClosingShrinksThePanelAwayAndTellsTheHomePage) {
  const auto panel = Open();
  Tap(*panel, "RewardContent/CloseBtn");
  // Still open right after the tap, because the panel shrinks first; the checks after the wait
  // find it gone.
  EXPECT_TRUE(engine::PanelManager::IsOpen<DailyRewardPanel>());
  StepSeconds(0.35f);
  EXPECT_FALSE(engine::PanelManager::Get<DailyRewardPanel>());
  EXPECT_EQ(hidden, 1);
  // The mediator has to leave with its panel, or the name would still lead to one whose panel is
  // gone.
  EXPECT_FALSE(HxFramework::MVC::HxApplicationBasse::Instance()->RetrieveMediator(
      std::string(QM01::DailyRewardPanelMediator::NAME)));
}

// The claim's reward list, item by item: what cannot be given becomes gold, merged into one line.
struct SignCase {
  std::vector<QM01::DailyRewardItemData> items;
  bool isDouble;
  std::vector<std::pair<std::string, int>> paid;  // display name and count, in order
};

// The name is the enum's own name, which the expected lists use as the display name. A prop
// carries no weapon, and a weapon carries no prop and counts once.
QM01::DailyRewardItemData Prop(::PropEnum prop, int count) {
  return {std::string(engine::EnumNames<::PropEnum>::Name(prop)), QM01::RewardItemTypeEnum::Prop,
          prop, ::WeaponEnum::None, count};
}
QM01::DailyRewardItemData Weapon(::WeaponEnum weapon) {
  return {std::string(engine::EnumNames<::WeaponEnum>::Name(weapon)),
          QM01::RewardItemTypeEnum::Weapon, ::PropEnum::None, weapon, 1};
}

class DailyRewardSign : public DailyRewardTest, public ::testing::WithParamInterface<SignCase> {};

TEST_P(DailyRewardSign, PaysTheRowThroughTheGiftBox) {
  // Unlocked ahead of time so that this weapon counts as owned and is paid in gold, while M4A1
  // stays locked and can still be given.
  QM01::WeaponProxy::Instance().FindWeaponByWeaponNameEnum(::WeaponEnum::M9)->SetUnLocked(true);
  const auto panel = Open();
  QM01::DailyRewardDayData day;
  day.Id = 2;
  day.RewardItemList = GetParam().items;
  std::shared_ptr<engine::PanelData> handed;
  // Catches the data meant for the gift box, so the reward list can be read as it was handed over.
  HxFramework::MVC::ViewInteractionDispacher::Instance().AddEventListener(
      DailyRewardPanel::kOpenGiftBoxObtainItemListPopPanel,
      HxFramework::Handler([&handed](const engine::Payload& p) {
        handed = engine::PayloadCast<std::shared_ptr<engine::PanelData>>(p);
      }));
  // Called directly, without a tap or an ad, so the row and the doubling can be chosen freely for
  // each case.
  panel->mediator->OnSignOption(day, GetParam().isDouble);
  const auto box = std::dynamic_pointer_cast<ZRCommonUIData<QM01::GiftBoxRewardCarrier>>(handed);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->Data.GiftBoxEnum, QM01::GiftBoxEnum::GoldBox);
  std::vector<std::pair<std::string, int>> paid;
  for (const auto& item : box->Data.ItemList) paid.emplace_back(item.DisplayName, item.RewardCnt);
  EXPECT_EQ(paid, GetParam().paid);
}

// An owned weapon is worth 1000 gold, and gold from several items adds up: 500 and one owned
// weapon make 1500. Doubling turns 3 grenades into 6, but in the last case the weapon stays at 1
// and its neighbour's gold at 1000, while 2 helmets become 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, DailyRewardSign,
    ::testing::Values(
        // One owned weapon goes through the box as gold, not through the weapon pop-up.
        SignCase{{Weapon(WeaponEnum::M1911)}, false, {{"Gold", 1000}}},
        SignCase{{Weapon(WeaponEnum::M1911), Weapon(WeaponEnum::M9)}, false, {{"Gold", 2000}}},
        SignCase{{Prop(PropEnum::Gold, 500), Weapon(WeaponEnum::M9)}, false, {{"Gold", 1500}}},
        SignCase{{Prop(PropEnum::Grenade, 3), Prop(PropEnum::BloodPack, 2)},
                 true,
                 {{"Grenade", 6}, {"BloodPack", 4}}},
        // Doubling spares weapons and the gold paid in their place.
        SignCase{{Weapon(WeaponEnum::M4A1), Weapon(WeaponEnum::M9), Prop(PropEnum::Helmet, 2)},
                 true,
                 {{"M4A1", 1}, {"Gold", 1000}, {"Helmet", 4}}}));

TEST_F(DailyRewardTest, ALoneLockedWeaponIsUnlockedAndGoesToTheNewWeaponPopUp) {
  const auto panel = Open();
  QM01::DailyRewardDayData day;
  day.RewardItemList = {Weapon(WeaponEnum::M4A1)};
  panel->mediator->OnSignOption(day, false);
  // The weapon starts locked and is the only item, so it is given as itself and announced by the
  // weapon pop-up instead of the gift box.
  EXPECT_TRUE(
      QM01::WeaponProxy::Instance().FindWeaponByWeaponNameEnum(WeaponEnum::M4A1)->UnLocked());
  const auto weapon = engine::PanelManager::Get<QM01::GetNewWeaponPanel>();
  ASSERT_TRUE(weapon && weapon->isShown());
}

TEST_F(DailyRewardTest, CellTextsShowCountsOfALonePropAlwaysAndOfSeveralFromTwo) {
  struct TextCase {
    std::vector<QM01::DailyRewardItemData> items;
    const char* text;
  };
  // A single prop shows its count even when that is 1. Among several, a count of 1 is left out, so
  // the lone grenade has no number and the two blood packs show X2. A weapon shows only its name.
  for (const TextCase& c : {TextCase{{Prop(PropEnum::Gold, 1)}, "Gold<color=#FFFFFF>X1</color>"},
                            TextCase{{Prop(PropEnum::Grenade, 1), Prop(PropEnum::BloodPack, 2)},
                                     "Grenade+BloodPack<color=#FFFFFF>X2</color>"},
                            TextCase{{Weapon(WeaponEnum::M4A1)}, "M4A1"}}) {
    QM01::DailyRewardDayData day;
    day.RewardItemList = c.items;
    EXPECT_EQ(QM01::DailyRewardItemUI::RewardText(day), c.text);
  }
  const auto panel = Open();
  const auto dayText =
      PopupWidgets::Find<engine::Text>(*panel, "RewardContent/FirstRound/Day3/DayText");
  EXPECT_EQ(dayText->text, "Day 3");
}

// Each round's day items are its template cells one to seven, the same cells, in the same order,
// that the round hands its rows to.
TEST_F(DailyRewardTest, EachRoundNamesItsSevenDayItemsInDayOrder) {
  const auto panel = Open();
  for (const std::string round : {"FirstRound", "SecondRound"}) {
    const auto ui = PopupWidgets::Find<QM01::DailyRewardRoundUI>(*panel, "RewardContent/" + round);
    ASSERT_TRUE(ui) << round;
    const std::vector<engine::Ref<QM01::DailyRewardItemUI>> items = {
        ui->Day1Item, ui->Day2Item, ui->Day3Item, ui->Day4Item,
        ui->Day5Item, ui->Day6Item, ui->Day7Item};
    EXPECT_EQ(ui->RewardItemUIList, items) << round;
    for (int day = 1; day <= 7; ++day) {
      // The list counts from 0 and the cell names from 1, hence the step of one between them.
      EXPECT_EQ(items[day - 1],
                PopupWidgets::Find<QM01::DailyRewardItemUI>(
                    *panel, "RewardContent/" + round + "/Day" + std::to_string(day)))
          << round << " day " << day;
    }
  }
  const auto shown =
      PopupWidgets::Find<QM01::DailyRewardRoundUI>(*panel, "RewardContent/FirstRound");
  ASSERT_EQ(shown->DayDataList.size(), 7u);
  EXPECT_EQ(shown->Day4Item->Data, shown->DayDataList[3]) << "row four went to the fourth cell";
  // The cell has to know the very panel it sits in, not just one of the same type.
  EXPECT_EQ(shown->Day4Item->Panel.get(), panel.get());
}

// A table that cannot serve every day is refused when the calendar first opens, with the
// fault in the log, rather than failing on the day that reaches it.
class DailyRewardTable : public DailyRewardTest,
                         public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(DailyRewardTable, ThatCannotServeEveryDayIsRefusedAtTheFirstOpening) {
  const auto [emptyRow, fault] = GetParam();
  std::string table;
  // A negative emptyRow stands for the short table of 13 rows. Otherwise all 14 rows are written
  // and the given one gets an empty Prop.
  const int rows = emptyRow < 0 ? 13 : 14;
  for (int row = 0; row < rows; ++row) {
    table += "[" + std::to_string(row) + "]\nProp=" + (row == emptyRow ? "" : "Gold,100,0") +
             "\nNumberRound=" + (row < 7 ? "0" : "1") + "\nQuality=0\n\n";
  }
  // The temporary stream is closed at the end of this statement, so the whole table is on disk
  // before anything reads it.
  std::ofstream(datasDir() / "DailyReward.txt") << table;
  // The calendar's texts still come from the shipped language table.
  std::filesystem::copy_file("content/Datas/Language.txt", datasDir() / "Language.txt");
  // Switched only after both files are in place, so the calendar reads the faulty table together
  // with working texts.
  BaseData::SetDatasFolder(datasDir());
  const auto panel = engine::PanelManager::Open<DailyRewardPanel>(
      engine::UILayer::PopUp, DailyRewardPanel::OpenData::Create(0));
  EXPECT_FALSE(panel);
  const auto& lines = log().lines();
  // Any error line that contains the text will do, since other messages may be logged around it.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const engine::LogLine& line) {
    return line.level == engine::LogLevel::Error && line.text.find(fault) != std::string::npos;
  })) << fault;
  // A frame later the panel must still be missing, so the refusal does not merely delay the
  // opening.
  Step();
  EXPECT_FALSE(engine::PanelManager::Get<DailyRewardPanel>());
  EXPECT_EQ(Saved("PlayerModel_DailyRewardSignDays"), 0);
}

// Two rounds of seven days need 14 rows. The empty rows are one from each round, 4 and 11, and
// both are reported on the first day, long before a player could reach them.
INSTANTIATE_TEST_SUITE_P(Cases, DailyRewardTable,
                         ::testing::Values(std::pair{-1, "has 13 rows; the calendar needs 14"},
                                           std::pair{4, "DailyReward.txt"},
                                           std::pair{11, "DailyReward.txt"}));

}  // namespace
