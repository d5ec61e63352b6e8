/*
 * Drives the lottery's reels and its three gift boxes from small tables. A spin draws three
 * weights, turns each into a table row and may then override the result, depending on three
 * counters that the proxy carries from spin to spin; scripted draws make single spins exact, and a
 * long unscripted run checks the limits. The boxes are matched with the day's spin count and with
 * opened flags kept in the store. Tables and stored values must be in place before reels() or
 * boxes() is first called in a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "profile/LotteryGiftBoxModelProxy.h"
#include "profile/LotteryItemModelProxy.h"
#include "profile/PlayerModelProxy.h"
#include "profile/WeaponProxy.h"

using QM01::GiftBoxEnum;
using QM01::LotteryGiftBoxModelProxy;
using QM01::LotteryItemModel;
using QM01::LotteryItemModelProxy;
using QM01::ViewEnum;
using QM01::WeaponType;

namespace {

// Slices of the weight line 0..99: Grenade [0,50), Helmet none, Gold [50,75), Fragments [75,85),
// LargeGold [85,100).
constexpr const char* kReels =
    "[0]\nRewardItems=Grenade\nProbability=50\nQuality=0\nCount=1\n\n"
    "[1]\nRewardItems=Helmet\nProbability=0\nQuality=1\nCount=1\n\n"
    "[2]\nRewardItems=Gold\nProbability=25\nQuality=0\nCount=300\n\n"
    "[3]\nRewardItems=Fragments\nProbability=10\nQuality=2\nCount=5\n\n"
    "[4]\nRewardItems=LargeGold\nProbability=15\nQuality=2\nCount=800\n";

// "Hat" matches no prop, so SilverBox keeps only its Gold entry and the Boots behind it are not
// read either. The fourth row is not one of the lottery's three boxes.
constexpr const char* kBoxes =
    "[0]\nName=IronBox\nDisplayName=Iron\nFreeTimes=3\nProps=Gold,300:601,100,0;Grenade,1:4,60,"
    "0\n\n"
    "[1]\nName=SilverBox\nDisplayName=Silver\nFreeTimes=3\nProps=Gold,600:1201,100,1;Hat,1:1,1,1;"
    "Boots,1:1,1,1\n\n"
    "[2]\nName=GoldBox\nDisplayName=Gold\nFreeTimes=3\nProps=LargeGold,1500:3001,100,2\n\n"
    "[3]\nName=Gold\nDisplayName=Coins\nFreeTimes=3\nProps=Gold,1200:1200,100,1\n";

class Lottery : public InventoryFixture {
 protected:
  void SetUp() override {
    InventoryFixture::SetUp();
    WriteTable("Lottery.txt", kReels);
    WriteTable("ADReward.txt", kBoxes);
    // CZ83, row 1, is the one weapon here that costs fragments, so its stored flag alone decides
    // whether fragments are still of use.
    WriteWeapons({{"M1911", WeaponType::Pistol, "5"}, {"CZ83", WeaponType::Pistol, "0", 40}});
  }

  // Whether some weapon can still take fragments.
  void SetFragmentWeaponLocked(bool locked) { store().SetInt("Weapon_UnLocked_1", locked ? 0 : 1); }

  LotteryItemModelProxy& reels() { return LotteryItemModelProxy::Instance(); }
  LotteryGiftBoxModelProxy& boxes() { return LotteryGiftBoxModelProxy::Instance(); }

  // Reduces reels to row numbers, so that expectations can be written as {0, 2, 4}.
  static std::vector<int> Ids(const std::vector<LotteryItemModel>& items) {
    std::vector<int> ids;
    for (const LotteryItemModel& item : items) ids.push_back(item.Id);
    return ids;
  }
};

// A slice starts where the one before ended and leaves out its top: Gold starts at 50 + 0 and ends
// at 50 + 25 = 75.
TEST_F(Lottery, ReelRowsTakeConsecutiveSlicesOfTheWeights) {
  EXPECT_EQ(reels().MaxProbability, 100);
  const LotteryItemModel& gold = reels().LotteryItemList()[2];
  EXPECT_EQ(gold.ItemType, PropEnum::Gold);
  EXPECT_EQ(gold.Count, 300);
  EXPECT_EQ(gold.ProbabilityButtom, 50);
  EXPECT_EQ(gold.ProbabilityTop, 75);
  // Both ends of each slice that has a width. Helmet's slice is empty, so 50 goes to Gold, and -1
  // stands for no item, as on either side of the line.
  const std::vector<std::pair<int, int>> lands{{-1, -1}, {0, 0},  {49, 0}, {50, 2}, {74, 2},
                                               {75, 3},  {84, 3}, {85, 4}, {99, 4}, {100, -1}};
  for (const auto& [value, id] : lands) {
    const LotteryItemModel* item = reels().FindLotteryItemByProbability(value);
    EXPECT_EQ(item ? item->Id : -1, id) << value;
  }
}

TEST_F(Lottery, AReelNameThatIsNoPropIsLoggedAndStillDrawn) {
  WriteTable("Lottery.txt", "[0]\nRewardItems=Coin\nProbability=5\nQuality=0\nCount=1\n");
  // An unknown name leaves the row as Grenade, but its weight still counts: values 0 to 4 land on
  // it.
  EXPECT_EQ(reels().LotteryItemList()[0].ItemType, PropEnum::Grenade);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                             "QM01.LotteryItemModelProxy/Init()/ Name=Coin没有对应的枚举请检查"));
  EXPECT_EQ(reels().FindLotteryItemByProbability(4)->Id, 0);
}

// Spins in a row whose reels differ, differing spins in a row without a coin item, and spins since
// the last fragment triple. The last one moves only while a weapon can still take fragments.
struct Counters {
  int different;
  int noCoin;
  int noFragment;
  bool operator==(const Counters&) const = default;
};

// One spin: the counters before it, the scripted draws, and the rows and counters expected after
// it.
struct SpinCase {
  const char* name;
  Counters in;
  bool fragmentWeaponLocked;
  std::vector<int> draws;  // three weights, then the coin reel's position when one is forced
  std::vector<int> reels;
  Counters out;
};

void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }

class Spins : public Lottery, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(Spins, ScriptedDrawsAndCountersGiveTheReels) {
  const SpinCase& c = GetParam();
  SetFragmentWeaponLocked(c.fragmentWeaponLocked);
  reels().DrawDifferentItemCnt = c.in.different;
  reels().DrawDiffAndUnExistCoinCnt = c.in.noCoin;
  reels().UnDrawFragmentCnt = c.in.noFragment;
  // Must be installed before the spin. A draw beyond the script throws from at(), and the size
  // check below catches a spin that asks for fewer.
  ScriptedDraws scripted(c.draws);

  EXPECT_EQ(Ids(reels().StartLottery()), c.reels);
  EXPECT_EQ((Counters{reels().DrawDifferentItemCnt, reels().DrawDiffAndUnExistCoinCnt,
                      reels().UnDrawFragmentCnt}),
            c.out);
  // The three weights are drawn from 0 to 99. A fourth draw, from 0 to 2, happens only when a coin
  // has to be forced and picks the reel that shows it.
  ASSERT_EQ(scripted.asked.size(), c.draws.size());
  for (std::size_t i = 0; i < scripted.asked.size(); ++i)
    EXPECT_EQ(scripted.asked[i], std::make_pair(0, i < 3 ? 100 : 3));
}

// With {1, 2, 0} the weights 0, 0, 75 give rows 0, 0, 3, which has no coin; as two coinless spins
// went before, draw 1 puts Gold on the second reel: {0, 2, 3}. With {4, 1, 0} the weights 0, 50,
// 99 would give {0, 2, 4}, but the fourth differing spin was the last allowed, so the first reel
// is repeated: {0, 0, 0}. With eight misses the drawn rows give way to {3, 3, 3}. Without a locked
// weapon a fragment triple turns into Gold, row 2, and the miss counter stays put.
INSTANTIATE_TEST_SUITE_P(
    Cases, Spins,
    ::testing::Values(
        SpinCase{"differing with coins", {0, 0, 0}, true, {0, 50, 99}, {0, 2, 4}, {1, 0, 1}},
        SpinCase{"slice edges, weight 0 never drawn",
                 {0, 0, 0},
                 true,
                 {49, 50, 74},
                 {0, 2, 2},
                 {1, 0, 1}},
        SpinCase{"differing without coins", {0, 0, 0}, true, {0, 0, 75}, {0, 0, 3}, {1, 1, 1}},
        SpinCase{
            "one coinless spin forces nothing", {0, 1, 0}, true, {0, 0, 75}, {0, 0, 3}, {1, 2, 1}},
        SpinCase{"third coinless spin shows gold on reel 2",
                 {1, 2, 0},
                 true,
                 {0, 0, 75, 1},
                 {0, 2, 3},
                 {2, 0, 1}},
        SpinCase{"third coinless spin shows gold on reel 3",
                 {1, 2, 0},
                 true,
                 {0, 0, 75, 2},
                 {0, 0, 2},
                 {2, 0, 1}},
        SpinCase{"three differing spins leave the fourth free",
                 {3, 0, 0},
                 true,
                 {0, 50, 99},
                 {0, 2, 4},
                 {4, 0, 1}},
        SpinCase{"after four differing spins all reels are reel 1",
                 {4, 1, 0},
                 true,
                 {0, 50, 99},
                 {0, 0, 0},
                 {0, 0, 1}},
        SpinCase{"an equal triple while a weapon is locked is a fragment miss",
                 {3, 2, 4},
                 true,
                 {50, 60, 74},
                 {2, 2, 2},
                 {0, 0, 5}},
        SpinCase{
            "seven misses are not yet forced", {0, 0, 7}, true, {0, 50, 99}, {0, 2, 4}, {1, 0, 8}},
        SpinCase{"after eight misses a fragment triple is forced",
                 {2, 1, 8},
                 true,
                 {0, 50, 99},
                 {3, 3, 3},
                 {0, 0, 0}},
        SpinCase{"a drawn fragment triple resets the misses",
                 {0, 0, 5},
                 true,
                 {75, 80, 84},
                 {3, 3, 3},
                 {0, 0, 0}},
        SpinCase{"no locked weapon: fragment triple paid as gold",
                 {0, 0, 0},
                 false,
                 {75, 80, 84},
                 {2, 2, 2},
                 {0, 0, 0}},
        SpinCase{"no locked weapon: nothing forced, misses not counted",
                 {0, 0, 8},
                 false,
                 {0, 50, 99},
                 {0, 2, 4},
                 {1, 0, 8}}));

// Nothing is scripted here, and the streaks are counted from the reels themselves, so the proxy's
// own counters are not taken on trust. The fragment limit holds because CZ83 is still locked in
// this store.
TEST_F(Lottery, LongRunsKeepThePityPromises) {
  int differingInARow = 0;
  int coinlessInARow = 0;
  int sinceFragments = 0;
  for (int spin = 0; spin < 3000; ++spin) {
    const std::vector<int> ids = Ids(reels().StartLottery());
    ASSERT_EQ(ids.size(), 3u);
    const bool equal = ids[0] == ids[1] && ids[1] == ids[2];
    // Rows 2 and 4 are Gold and LargeGold, and either one ends a coinless streak.
    const bool coins =
        std::any_of(ids.begin(), ids.end(), [](int id) { return id == 2 || id == 4; });
    differingInARow = equal ? 0 : differingInARow + 1;
    coinlessInARow = equal || coins ? 0 : coinlessInARow + 1;
    // Only a triple of row 3 ends this streak; three equal reels of another item count as one more
    // miss.
    sinceFragments = equal && ids[0] == 3 ? 0 : sinceFragments + 1;
    // The limits are the counter values that force a result: four differing spins, two without
    // coins, eight without fragments. The next spin then has to break the streak.
    ASSERT_LE(differingInARow, 4) << spin;
    ASSERT_LE(coinlessInARow, 2) << spin;
    ASSERT_LE(sinceFragments, 8) << spin;
    // Weight 0, and neither the first fragment nor the first gold item.
    ASSERT_EQ(std::count(ids.begin(), ids.end(), 1), 0) << spin;
  }
}

// The weights 25 and 15 play no part here: one draw from 0 to 1 picks between the two gold rows.
TEST_F(Lottery, GoldItemsAreChosenEvenly) {
  ScriptedDraws scripted({0, 1});
  EXPECT_EQ(reels().RandomFindGoldItem()->Id, 2);
  EXPECT_EQ(reels().RandomFindGoldItem()->Id, 4);
  EXPECT_EQ(scripted.asked, (std::vector<std::pair<int, int>>{{0, 2}, {0, 2}}));
}

// With a total weight of 0 there is nothing to draw from, so the spin returns an empty list rather
// than three reels.
TEST_F(Lottery, ATableWithoutWeightsGivesNoReels) {
  WriteTable("Lottery.txt", "[0]\nRewardItems=Gold\nProbability=0\nQuality=0\nCount=1\n");
  EXPECT_TRUE(reels().StartLottery().empty());
}

TEST_F(Lottery, ARestartForgetsTheCountersButKeepsOpenedBoxes) {
  reels().DrawDifferentItemCnt = 3;
  reels().UnDrawFragmentCnt = 6;
  boxes().SetGiftBoxIsOpen(GiftBoxEnum::SilverBox);
  // Reset drops the instances, and with them the counters, which live in memory only. The opened
  // flag is read back from the store.
  LotteryItemModelProxy::Reset();
  LotteryGiftBoxModelProxy::Reset();
  EXPECT_EQ(reels().DrawDifferentItemCnt, 0);
  EXPECT_EQ(reels().UnDrawFragmentCnt, 0);
  EXPECT_TRUE(boxes().SilverLotterBoxModel()->IsOpen());
  EXPECT_FALSE(boxes().GoldLotterBoxModel()->IsOpen());
}

TEST_F(Lottery, BoxesComeFromTheFirstRowsWithTheirContents) {
  ASSERT_NE(boxes().CopperLotterBoxModel(), nullptr);
  EXPECT_EQ(boxes().CopperLotterBoxModel()->BoxName, "IronBox");
  EXPECT_EQ(boxes().CopperLotterBoxModel()->GiftBoxEnum, GiftBoxEnum::IronBox);
  EXPECT_EQ(boxes().GoldLotterBoxModel()->Id, 2);
  ASSERT_EQ(boxes().CopperLotterBoxModel()->BoxItemList.size(), 2u);
  // The item's cell is "1:4", and the number after the colon becomes TopNumber.
  EXPECT_EQ(boxes().CopperLotterBoxModel()->BoxItemList[1].TopNumber, 4);
  // The lottery's boxes stop at a bad entry without a word.
  EXPECT_EQ(boxes().SilverLotterBoxModel()->BoxItemList.size(), 1u);
  EXPECT_TRUE(log().lines().empty());
}

TEST_F(Lottery, MissingBoxesAreLoggedAndLeftOut) {
  WriteTable("ADReward.txt",
             "[0]\nName=Gold\nDisplayName=a\nFreeTimes=3\nProps=Gold,1:1,1,0\n\n"
             "[1]\nName=SilverBox\nDisplayName=b\nFreeTimes=3\nProps=Gold,1:1,1,0\n\n"
             "[2]\nName=Gold\nDisplayName=a\nFreeTimes=3\nProps=Gold,1:1,1,0\n\n"
             "[3]\nName=Gold\nDisplayName=a\nFreeTimes=3\nProps=Gold,1:1,1,0\n\n"
             "[4]\nName=GoldBox\nDisplayName=c\nFreeTimes=3\nProps=Gold,1:1,1,0\n");
  // GoldBox does exist, but in row 4, too far down to be picked up. Row 0 carries another name, so
  // the copper box is left out as well.
  EXPECT_EQ(boxes().GoldLotterBoxModel(), nullptr);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                             "QM01.LotteryGiftBoxModelProxy GoldLotterBoxModel is null"));
  EXPECT_TRUE(log().Contains(engine::LogLevel::Info,
                             "QM01.LotteryGiftBoxModelProxy CopperLotterBoxModel is null"));
  EXPECT_FALSE(log().Contains("SilverLotterBoxModel"));
  // Opening a box that was left out does nothing, and resetting passes over the gaps to the one
  // box there is.
  boxes().SetGiftBoxIsOpen(GiftBoxEnum::GoldBox);
  boxes().ResetAllGiftBox();
  EXPECT_TRUE(boxes().SilverLotterBoxModel() && !boxes().SilverLotterBoxModel()->IsOpen());
}

TEST_F(Lottery, OpeningAndResettingBoxesSavesAndAnnouncesEachBox) {
  // Builds the proxy before listening starts, so that only the calls below can be recorded.
  boxes();
  Listen({ViewEnum::LotteryGiftBoxIsOpenChanged});
  boxes().SetGiftBoxIsOpen(GiftBoxEnum::IronBox);
  EXPECT_EQ(store().GetInt("LotteryGiftBoxModelIronBox_IsOpen", -1), 1);
  boxes().ResetAllGiftBox();
  EXPECT_EQ(store().GetInt("LotteryGiftBoxModelIronBox_IsOpen", -1), 0);
  // GoldBox was never opened, yet its key is written: a reset saves and announces each box
  // whatever its state. That is why IronBox appears twice in the list below, once for opening and
  // once for the reset.
  EXPECT_EQ(store().GetInt("LotteryGiftBoxModelGoldBox_IsOpen", -1), 0);
  std::vector<GiftBoxEnum> announced;
  for (const Event& e : events()) announced.push_back(engine::PayloadCast<GiftBoxEnum>(e.payload));
  EXPECT_EQ(announced, (std::vector<GiftBoxEnum>{GiftBoxEnum::IronBox, GiftBoxEnum::IronBox,
                                                 GiftBoxEnum::SilverBox, GiftBoxEnum::GoldBox}));
}

// The spins of the day and which boxes are already open; canOpen says whether some box is waiting.
struct BoxDayCase {
  int spins;
  bool copperOpen;
  bool silverOpen;
  bool goldOpen;
  bool canOpen;
};

class BoxDays : public Lottery, public ::testing::WithParamInterface<BoxDayCase> {};

TEST_P(BoxDays, ABoxWaitsOnceTheDaysSpinsReachIt) {
  const BoxDayCase& c = GetParam();
  // The spin count and the flags are stored ahead of the first boxes() call, so the proxy starts
  // from them.
  store().SetInt("PlayerModel_LotteryCnt", c.spins);
  store().SetInt("LotteryGiftBoxModelIronBox_IsOpen", c.copperOpen ? 1 : 0);
  store().SetInt("LotteryGiftBoxModelSilverBox_IsOpen", c.silverOpen ? 1 : 0);
  store().SetInt("LotteryGiftBoxModelGoldBox_IsOpen", c.goldOpen ? 1 : 0);
  EXPECT_EQ(boxes().CheckGiftBoxEnableOpen(), c.canOpen);
}

// The boxes fall due at 5, 10 and 15 spins. At 9 with copper open nothing waits, while at 10
// silver does. A box passed over stays due: at 16 spins a closed copper box is enough, even with
// the other two open.
INSTANTIATE_TEST_SUITE_P(Cases, BoxDays,
                         ::testing::Values(BoxDayCase{4, false, false, false, false},
                                           BoxDayCase{5, false, false, false, true},
                                           BoxDayCase{9, true, false, false, false},
                                           BoxDayCase{10, true, false, false, true},
                                           BoxDayCase{14, true, true, false, false},
                                           BoxDayCase{15, true, true, false, true},
                                           BoxDayCase{16, true, false, false, true},
                                           BoxDayCase{16, false, true, true, true},
                                           BoxDayCase{16, true, true, true, false}));

}  // namespace
