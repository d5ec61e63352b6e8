/*
 * Loads the reward and weapon tables through their proxies on one profile and checks that the rows
 * other rules depend on exist. Each proxy reads its table on the way to the values checked here,
 * and complaints gather in the shared log. The log is therefore examined last, after all the
 * proxies have been used.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "profile/DailyRewardModelProxy.h"
#include "profile/LotteryGiftBoxModelProxy.h"
#include "profile/LotteryItemModelProxy.h"
#include "profile/PVELevelProxy.h"
#include "profile/WatchADRewardBoxModelProxy.h"
#include "profile/WeaponProxy.h"
#include "support/GameTest.h"

namespace {

// The shipped tables give every reader what it relies on, without a single complaint.
class ShippedRewardTables : public GameTest {};

TEST_F(ShippedRewardTables, ReadCleanlyAndGiveEveryRuleItsRows) {
  const auto& weapons = QM01::WeaponProxy::Instance();
  for (const QM01::WeaponTypeModel* type : weapons.WeaponTypeList()) {
    // Props are exempt because that type may have no equipped weapon, which -1 stands for.
    if (type->WeaponType == QM01::WeaponType::Prop) continue;
    EXPECT_NE(type->EquipWeaponId(), -1) << static_cast<int>(type->WeaponType);
  }
  EXPECT_TRUE(weapons.IsExistFragmentLockedWeapon());

  EXPECT_EQ(QM01::WatchADRewardBoxModelProxy::Instance().GiftBoxDataList().size(), 3u);

  const auto& reels = QM01::LotteryItemModelProxy::Instance();
  EXPECT_GT(reels.MaxProbability, 0);
  // One matching item is enough for each of these props; the others may be absent.
  for (PropEnum needed : {PropEnum::Fragments, PropEnum::Gold, PropEnum::LargeGold})
    EXPECT_TRUE(std::any_of(
        reels.LotteryItemList().begin(), reels.LotteryItemList().end(),
        [needed](const QM01::LotteryItemModel& item) { return item.ItemType == needed; }));
  const auto& lotteryBoxes = QM01::LotteryGiftBoxModelProxy::Instance();
  EXPECT_TRUE(lotteryBoxes.GoldLotterBoxModel() && lotteryBoxes.SilverLotterBoxModel() &&
              lotteryBoxes.CopperLotterBoxModel());

  const auto& daily = QM01::DailyRewardModelProxy::Instance();
  // Days count from 0 to 6, and each needs a reward under both first arguments.
  for (int day = 0; day < 7; ++day) {
    EXPECT_NE(daily.GetDayReward(0, day), nullptr) << day;
    EXPECT_NE(daily.GetDayReward(1, day), nullptr) << day;
  }

  const auto& pve = QM01::PVELevelProxy::Instance();
  EXPECT_FALSE(pve.LeveList().empty());
  EXPECT_TRUE(pve.IronBox() && pve.SilverBox() && pve.GoldBox());

  // Turns each logged line into its own failure, so one run shows all the complaints.
  for (const engine::LogLine& line : log().lines()) ADD_FAILURE() << line.text;
}

}  // namespace
