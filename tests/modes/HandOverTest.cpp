// What stands after either scoreboard hands a finished match to the settlement reward panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScoreboardFixture.h"
#include "hud/SettlementRewardPanel.h"
#include "modes/ZombieSettleMentPanel.h"
#include "profile/WeaponProxy.h"

namespace {

struct HandOverCase {
  const char* name;
  ::GameMode mode;
  bool won;
  int cupsAfter;
  int mapCupsAfter;
  int fragments;
  // Credited by the board at once, and left by the settlement for the menu.
  int boardCoins;
  int settlementCoins;
};

void PrintTo(const HandOverCase& c, std::ostream* os) { *os << c.name; }

class HandOver : public ScoreboardFixture, public ::testing::WithParamInterface<HandOverCase> {};

// The trophies, the fragments and the coins move once, by the board's result.
TEST_P(HandOver, SettlesTheMatchOnceByItsResult) {
  const HandOverCase& c = GetParam();
  // Blue has the player's 6 kills and 8 more; red 10 kills.
  Finish(c.mode, {PVPCamp::BLUE,
                  c.won ? Score{6, 1} : Score{0, 3},
                  {{2, 1}, {2, 1}, {2, 1}, {2, 1}},
                  {{2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}}});
  // A zombie match keeps the result it set itself.
  if (c.mode == ::GameMode::Zombie)
    QM01::GameInfoProxy::Instance().PVPInfo->PlayerInfo->SetIsWin(c.won);
  QM01::WeaponModel* weapon = QM01::WeaponProxy::Instance().GetMainPlotUnlockWeapon();
  ASSERT_NE(weapon, nullptr);
  const int fragmentsBefore = weapon->CurFragment();
  const engine::Ref<QM01::PVPSettleMentPanel> panel =
      c.mode == ::GameMode::Zombie
          ? engine::Ref<QM01::PVPSettleMentPanel>(Open<QM01::ZombieSettleMentPanel>())
          : Open<QM01::PVPSettleMentPanel>();
  ASSERT_TRUE(panel);
  Seconds(kUntilCountdown + 1.0f);
  // A tap in the frame the countdown ends.
  panel->AllPlayerInfoRoot->OnContinueBtnClick();
  panel->AllPlayerInfoRoot->OnContinueBtnClick();
  Seconds(0.5f);
  ASSERT_FALSE(panel);
  const auto settlement = engine::PanelManager::Get<QM05::SettlementRewardPanel>();
  ASSERT_TRUE(settlement);
  EXPECT_EQ(player().CurCup(), c.cupsAfter);
  EXPECT_EQ(store().GetInt("TeamMapModel_CurCup2", -1), c.mapCupsAfter);
  EXPECT_EQ(weapon->CurFragment(), fragmentsBefore + c.fragments);
  EXPECT_EQ(PayloadsOf(QM01::CmdEnum::PlayerObtainCoin), std::vector<int>{c.boardCoins});
  EXPECT_EQ(player().CurCoin(), 1000 + c.boardCoins);
  EXPECT_EQ(settlement->Coins(), c.settlementCoins);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandOver,
    ::testing::Values(
        // 6 kills + 200 won + 100 MVP + 50 for the top of the camp.
        HandOverCase{"TeamWin", ::GameMode::Team, true, 120, 20, 20, 356, 200},
        // No kill, no win, no MVP, last of the camp: 10.
        HandOverCase{"TeamLoss", ::GameMode::Team, false, 90, 0, 10, 10, 100},
        // The board's gold: 100 a kill.
        HandOverCase{"ZombieWin", ::GameMode::Zombie, true, 120, 20, 20, 600, 200},
        HandOverCase{"ZombieLoss", ::GameMode::Zombie, false, 90, 0, 10, 100, 100}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
