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
  const engine::Ref<QM01::PVPSettleMentBoard> panel =
      c.mode == ::GameMode::Zombie
          ? engine::Ref<QM01::PVPSettleMentBoard>(Open<QM01::ZombieSettleMentPanel>())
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

namespace {

struct AgainCase {
  const char* name;
  ::GameMode mode;
  // What the board credits at once for the player's 6 kills, a won match and the MVP.
  int coins;
};

void PrintTo(const AgainCase& c, std::ostream* os) { *os << c.name; }

class BoardOpenedAgain : public ScoreboardFixture, public ::testing::WithParamInterface<AgainCase> {
 protected:
  engine::Ref<QM01::PVPSettleMentBoard> OpenBoard() {
    return GetParam().mode == ::GameMode::Zombie
               ? engine::Ref<QM01::PVPSettleMentBoard>(Open<QM01::ZombieSettleMentPanel>())
               : Open<QM01::PVPSettleMentPanel>();
  }
  static void FinishWon() {
    Finish(GetParam().mode, {PVPCamp::BLUE,
                             {6, 1},
                             {{2, 1}, {2, 1}, {2, 1}, {2, 1}},
                             {{2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}}});
    QM01::GameInfoProxy::Instance().PVPInfo->PlayerInfo->SetIsWin(true);
  }
  static int SettlementPanels() {
    int n = 0;
    for (const auto& panel : engine::PanelManager::panels())
      n += panel->panelName() == QM05::SettlementRewardPanel::Name;
    return n;
  }
};

// The board shown a second time for the same match shows the same page, but counts the battle,
// the MVP, the win streak and the coins once, pays its tripling ad once and never hands the
// match over again: it goes back to the menu. The next match is counted afresh.
TEST_P(BoardOpenedAgain, CountsPaysAndHandsOverTheMatchOnce) {
  const AgainCase& c = GetParam();
  FinishWon();
  auto panel = OpenBoard();
  ASSERT_TRUE(panel);
  Seconds(kUntilCountdown);
  panel->AllPlayerInfoRoot->GetCoinByAdCallBack();
  ads.Pay();
  Seconds(6.0f);
  ASSERT_FALSE(panel) << "handed over";
  ASSERT_EQ(SettlementPanels(), 1);
  engine::PanelManager::CloseAll();
  Step();
  const int battles = player().BattleNum();
  const int streak = player().CurWinningStreak();
  const std::vector<int> paid{c.coins, 2 * c.coins};
  ASSERT_EQ(PayloadsOf(QM01::CmdEnum::PlayerObtainCoin), paid);
  ASSERT_EQ(PayloadsOf(QM01::CmdEnum::PVPMapObtainMVP), std::vector<int>{kTownlet});
  const int streakCommands = CountOf(QM01::CmdEnum::SetPlayerWinsStreak);
  const int cups = player().CurCup();
  const int loads = menuLink().menuLoads;

  panel = OpenBoard();
  ASSERT_TRUE(panel);
  const WidgetIndex& board = panel->AllPlayerInfoRoot->widgets();
  EXPECT_EQ(Text(board, "TxtGetCoin"), std::to_string(c.coins));
  EXPECT_EQ(Text(board, "CoinCntText"), std::to_string(1000 + c.coins));
  EXPECT_EQ(panel->AllPlayerInfoRoot->PlayerUIItem->NameText->text, player().CurName());
  EXPECT_EQ(player().BattleNum(), battles);
  EXPECT_EQ(player().CurWinningStreak(), streak);
  EXPECT_EQ(CountOf(QM01::CmdEnum::SetPlayerWinsStreak), streakCommands);
  EXPECT_EQ(PayloadsOf(QM01::CmdEnum::PVPMapObtainMVP), std::vector<int>{kTownlet});
  Seconds(kUntilCountdown);
  panel->AllPlayerInfoRoot->GetCoinByAdCallBack();
  ads.Pay();
  EXPECT_EQ(PayloadsOf(QM01::CmdEnum::PlayerObtainCoin), paid);
  Seconds(6.0f);
  EXPECT_FALSE(panel);
  EXPECT_EQ(SettlementPanels(), 0) << "handed over once";
  EXPECT_EQ(player().CurCup(), cups);
  EXPECT_EQ(menuLink().menuLoads, loads + 1);

  FinishWon();
  panel = OpenBoard();
  ASSERT_TRUE(panel);
  EXPECT_EQ(player().BattleNum(), battles + 1);
  EXPECT_EQ(PayloadsOf(QM01::CmdEnum::PlayerObtainCoin),
            (std::vector<int>{c.coins, 2 * c.coins, c.coins}));
}

INSTANTIATE_TEST_SUITE_P(Cases, BoardOpenedAgain,
                         ::testing::Values(AgainCase{"Team", ::GameMode::Team, 6 + 200 + 100 + 50},
                                           AgainCase{"Zombie", ::GameMode::Zombie, 600}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
