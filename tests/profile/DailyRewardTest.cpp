/*
 * Writes small daily reward tables, has the proxy read them, and checks the rows, the lookup by
 * round and day, and the splitting of a Prop cell into items. The proxy reads its table on the
 * first Instance() call in a test, so a test that needs another table writes it before touching
 * proxy(). Names it cannot match are logged and kept, while fields that are no number make the
 * load throw.
 */
#include <gtest/gtest.h>

#include <string>

#include "InventoryFixture.h"
#include "data/DataError.h"
#include "profile/DailyRewardModelProxy.h"

using QM01::DailyRewardItemModel;
using QM01::DailyRewardModelProxy;
using QM01::RewardItemTypeEnum;

namespace {

constexpr const char* kNameError =
    "QM01.DailyRewardModelProxyAnalysisProps()/ init Error name not find in PropEnum";

class DailyRewards : public InventoryFixture {
 protected:
  // Fourteen days; day r gives r + 1 coins, so a row is known by its coins.
  void SetUp() override {
    // The base sets the Datas folder and must run before a table is written into it.
    InventoryFixture::SetUp();
    std::string text;
    // Rows 0 to 6 form round 0 and rows 7 to 13 round 1; row 9 becomes 10 coins, round 1, quality
    // 0.
    for (int row = 0; row < 14; ++row)
      text += "[" + std::to_string(row) + "]\nProp=Gold," + std::to_string(row + 1) +
              ",0\nNumberRound=" + std::to_string(row / 7) +
              "\nQuality=" + std::to_string(row % 3) + "\n\n";
    WriteTable("DailyReward.txt", text);
  }

  DailyRewardModelProxy& proxy() { return DailyRewardModelProxy::Instance(); }
};

TEST_F(DailyRewards, RowsKnowTheirDayOfTheWeek) {
  const auto& rows = proxy().DailyRewardList();
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[9].Id, 9);
  // The table has no day cell: the day comes from the row's place in its week, here 9 - 7 = 2.
  EXPECT_EQ(rows[9].Day, 2);
  EXPECT_EQ(rows[9].RoundNumber, 1);
  EXPECT_EQ(rows[9].Quality, QM01::RewardQuality::Blue);
  EXPECT_EQ(rows[9].RewardItemList.at(0).RewardCnt, 10);
}

TEST_F(DailyRewards, TheFirstRoundUsesRowsZeroToSixAndEveryLaterRoundRowsSevenToThirteen) {
  for (int round : {0, 1, 2, 9}) {
    for (int day = 0; day < 7; ++day) {
      const QM01::DailyRewardModel* row = proxy().GetDayReward(round, day);
      ASSERT_NE(row, nullptr);
      // Round 9, day 3 gives row 7 + 3 = 10, the same row as in rounds 1 and 2.
      EXPECT_EQ(row->Id, (round == 0 ? 0 : 7) + day) << "round " << round << " day " << day;
      EXPECT_EQ(row->Day, day);
    }
  }
  // A day outside 0 to 6 must not slip into the neighbouring week: day 7 would be row 7 and day -1
  // of round 1 would be row 6.
  EXPECT_EQ(proxy().GetDayReward(0, 7), nullptr);
  EXPECT_EQ(proxy().GetDayReward(1, -1), nullptr);
}

TEST_F(DailyRewards, AShortTableHasNoLaterRounds) {
  WriteTable("DailyReward.txt", "[0]\nProp=Gold,1,0\nNumberRound=0\nQuality=0\n");
  EXPECT_NE(proxy().GetDayReward(0, 0), nullptr);
  EXPECT_EQ(proxy().GetDayReward(1, 0), nullptr);
}

TEST_F(DailyRewards, PropAndWeaponItemsAreReadWhateverTheBlanks) {
  // The last field picks the kind, 0 for a prop and 1 for a weapon. Blanks go even from inside a
  // name, so "M4 A1" still matches M4A1.
  for (const char* cell : {"Gold,1000,0;M4A1,1,1", " Gold , 1000 , 0 ; M4 A1 ,1 , 1 "}) {
    const std::vector<DailyRewardItemModel> items = proxy().AnalysisProps(cell);
    ASSERT_EQ(items.size(), 2u) << cell;
    EXPECT_EQ(items[0].RewardItemType, RewardItemTypeEnum::Prop);
    EXPECT_EQ(items[0].PropType, PropEnum::Gold);
    EXPECT_EQ(items[0].WeaponNameEnum, WeaponEnum::None);
    EXPECT_EQ(items[0].RewardCnt, 1000);
    EXPECT_EQ(items[1].RewardItemType, RewardItemTypeEnum::Weapon);
    EXPECT_EQ(items[1].WeaponNameEnum, WeaponEnum::M4A1);
    EXPECT_EQ(items[1].PropType, PropEnum::None);
    EXPECT_EQ(items[1].RewardCnt, 1);
  }
  EXPECT_TRUE(log().lines().empty());
}

// The kind is the raw third field, which is kept even when the name does not fit it. With kind 2
// neither enum is searched, so nothing is logged.
struct BadNameCase {
  const char* cell;
  int kind;
  bool logged;
};

class DailyBadNames : public DailyRewards, public ::testing::WithParamInterface<BadNameCase> {};

TEST_P(DailyBadNames, AreListedWithBothNamesAtZero) {
  // Loads the table first, so that the log cleared next holds only what AnalysisProps writes.
  proxy();
  log().Clear();
  const std::vector<DailyRewardItemModel> items = proxy().AnalysisProps(GetParam().cell);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(static_cast<int>(items[0].RewardItemType), GetParam().kind);
  EXPECT_EQ(items[0].PropType, PropEnum::Grenade);
  EXPECT_EQ(items[0].WeaponNameEnum, WeaponEnum::M1911);
  EXPECT_EQ(log().Contains(engine::LogLevel::Error, kNameError), GetParam().logged);
}

INSTANTIATE_TEST_SUITE_P(Cases, DailyBadNames,
                         ::testing::Values(BadNameCase{"Coins,5,0", 0, true},
                                           // a weapon name given as a prop, and the other way round
                                           BadNameCase{"M4A1,1,0", 0, true},
                                           BadNameCase{"Gold,1,1", 1, true},
                                           BadNameCase{"Gold,1,2", 2, false}));

TEST_F(DailyRewards, ACountOrKindThatIsNoNumberFailsTheTable) {
  WriteTable("DailyReward.txt", "[0]\nProp=Gold,many,0\nNumberRound=0\nQuality=0\n");
  EXPECT_THROW(proxy(), DataError);
  // This cell has a count but no kind. The second throw also shows that a failed load leaves no
  // instance behind: the next call reads the file again.
  WriteTable("DailyReward.txt", "[0]\nProp=Gold,5\nNumberRound=0\nQuality=0\n");
  EXPECT_THROW(proxy(), DataError);
}

}  // namespace
