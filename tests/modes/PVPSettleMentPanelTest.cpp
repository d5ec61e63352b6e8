// The team scoreboard opened on a finished match: its rows, the coins it credits, the hand-over
// to the settlement reward panel and the player's page behind it.
#include "modes/PVPSettleMentPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScoreboardFixture.h"
#include "data/UIUtil.h"
#include "engine/store/KeyValueStore.h"
#include "hud/SettlementRewardPanel.h"
#include "modes/PVPSettleMentInfoItem.h"
#include "modes/PVPSettleMentPanelMediator.h"
#include "profile/WeaponProxy.h"

namespace {

using engine::Ref;
using QM01::PVPSettleMentInfoItem;
using QM01::PVPSettleMentPanel;
using S = ScoreboardFixture::Score;

// What one row widget shows.
struct Row {
  std::string kills;
  std::string deaths;
  bool mvp;
  bool player;
};

struct TeamCase {
  const char* name;
  ScoreboardFixture::Match match;
  // The widgets of the player's camp, highest score first.
  std::vector<Row> ownCamp;
  int coins;
  bool won;
  bool playerMvp;
};

void PrintTo(const TeamCase& c, std::ostream* os) { *os << c.name; }

std::vector<Row> Shown(const std::vector<Ref<PVPSettleMentInfoItem>>& items) {
  std::vector<Row> rows;
  for (const auto& item : items) {
    rows.push_back({item->KillNumberText->text, item->KillHeadNumberText->text,
                    item->MVPImg->gameObject().activeSelf(),
                    item->PlayerFrameImg->gameObject().activeSelf()});
  }
  return rows;
}

class TeamScoreboard : public ScoreboardFixture, public ::testing::WithParamInterface<TeamCase> {};

// The player stands among the camp by score, below a bot of equal score; the coins of the
// match are credited before anything shows.
TEST_P(TeamScoreboard, ShowsBothCampsByScoreAndCreditsTheMatchCoins) {
  const TeamCase& c = GetParam();
  Finish(::GameMode::Team, c.match);
  const int battles = player().BattleNum();
  const auto panel = Open<PVPSettleMentPanel>();
  ASSERT_TRUE(panel && panel->AllPlayerInfoRoot);
  const auto& board = *panel->AllPlayerInfoRoot;
  const bool blue = c.match.playerCamp == PVPCamp::BLUE;
  const auto& own = blue ? board.BlueCampItemUIList : board.RedCampItemUIList;
  const auto shown = Shown(own);
  ASSERT_EQ(shown.size(), c.ownCamp.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].kills, c.ownCamp[i].kills) << "row " << i;
    EXPECT_EQ(shown[i].deaths, c.ownCamp[i].deaths) << "row " << i;
    EXPECT_EQ(shown[i].mvp, c.ownCamp[i].mvp) << "row " << i;
    EXPECT_EQ(shown[i].player, c.ownCamp[i].player) << "row " << i;
  }
  EXPECT_EQ(board.PlayerUIItem->NameText->text, player().CurName());
  int mvps = 0;
  for (const auto* camp : {&board.BlueCampItemUIList, &board.RedCampItemUIList})
    for (const auto& item : *camp) mvps += item->MVPImg->gameObject().activeSelf();
  EXPECT_EQ(mvps, 1) << "one MVP in the match";

  EXPECT_EQ(PayloadsOf(QM01::CmdEnum::PlayerObtainCoin), std::vector<int>{c.coins});
  EXPECT_EQ(player().CurCoin(), 1000 + c.coins);
  EXPECT_EQ(Text(board.widgets(), "TxtGetCoin"), std::to_string(c.coins));
  EXPECT_EQ(Text(board.widgets(), "TxtGetCoinX3"), std::to_string(3 * c.coins));
  EXPECT_EQ(Text(board.widgets(), "CoinCntText"), std::to_string(1000 + c.coins));
  EXPECT_EQ(PayloadsOf(QM01::CmdEnum::PVPMapObtainMVP),
            c.playerMvp ? std::vector<int>{kTownlet} : std::vector<int>{});
  EXPECT_EQ(board.widgets().Shown("WinImg"), c.won);
  EXPECT_EQ(board.widgets().Shown("LoseImg"), !c.won);
  EXPECT_EQ(player().BattleNum(), battles + 1);
  EXPECT_TRUE(log().Contains((c.won ? "LevelCompleted" : "LevelFailed") +
                             std::to_string(UIUtil::PVPNum())));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TeamScoreboard,
    ::testing::Values(
        // Blue 10 + 14 kills against 15: won, the player tops the camp and the match.
        TeamCase{"PlayerTopsAWin",
                 {PVPCamp::BLUE,
                  {10, 2},
                  {{5, 1}, {4, 1}, {3, 1}, {2, 1}},
                  {{3, 2}, {3, 2}, {3, 2}, {3, 2}, {3, 2}}},
                 {{"10", "2", true, true},
                  {"5", "1", false, false},
                  {"4", "1", false, false},
                  {"3", "1", false, false},
                  {"2", "1", false, false}},
                 10 + 200 + 100 + 50,
                 true,
                 true},
        // A red team-mate with the player's score stands above the player, who is still MVP.
        TeamCase{"TieWithTheBestBot",
                 {PVPCamp::RED,
                  {4, 0},
                  {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}},
                  {{4, 0}, {2, 0}, {1, 0}, {0, 0}}},
                 {{"4", "0", false, false},
                  {"4", "0", true, true},
                  {"2", "0", false, false},
                  {"1", "0", false, false},
                  {"0", "0", false, false}},
                 4 + 200 + 100 + 50,
                 true,
                 true},
        // Blue 1 + 4 kills against 15: lost, the player last of the camp, a red bot MVP.
        TeamCase{"LastOfALoss",
                 {PVPCamp::BLUE,
                  {1, 3},
                  {{1, 0}, {1, 0}, {1, 1}, {1, 1}},
                  {{9, 0}, {2, 1}, {2, 1}, {1, 1}, {1, 1}}},
                 {{"1", "0", false, false},
                  {"1", "0", false, false},
                  {"1", "1", false, false},
                  {"1", "1", false, false},
                  {"1", "3", false, true}},
                 1 + 10,
                 false,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

class TeamResults : public ScoreboardFixture {
 protected:
  // Blue wins 12 + 8 kills to 10; the player tops the blue camp.
  static constexpr int kWinCoins = 12 + 200 + 100 + 50;

  Ref<PVPSettleMentPanel> OpenWon() {
    Finish(::GameMode::Team, {PVPCamp::BLUE,
                              {12, 1},
                              {{2, 1}, {2, 1}, {2, 1}, {2, 1}},
                              {{2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}}});
    return Open<PVPSettleMentPanel>();
  }
  static const WidgetIndex& Board(const PVPSettleMentPanel& panel) {
    return panel.AllPlayerInfoRoot->widgets();
  }
  static int SettlementPanels() {
    int n = 0;
    for (const auto& panel : engine::PanelManager::panels())
      n += panel->panelName() == QM05::SettlementRewardPanel::Name;
    return n;
  }
};

// However the countdown and the taps meet, the match is handed over once: the trophies move
// once and the coins stay credited once.
TEST_F(TeamResults, HandsOverOnceWhateverEndsTheCountdown) {
  struct Ending {
    const char* name;
    float tapAt;  // seconds into the countdown; below 0 no tap
    // The countdown's end lands in the very frame of the tap.
    bool countdownEndsWithIt;
  };
  for (const Ending ending : {Ending{"NoTap", -1.0f, false}, Ending{"TapAt2s", 2.0f, false},
                              Ending{"TapInTheCountdownsLastFrame", 2.0f, true},
                              Ending{"TapInTheLastSecond", 4.85f, false}}) {
    SCOPED_TRACE(ending.name);
    engine::PanelManager::CloseAll();
    Step();
    commands.clear();
    player().SetCurCup(100);
    const auto panel = OpenWon();
    ASSERT_TRUE(panel);
    Seconds(kUntilCountdown);
    if (ending.tapAt >= 0.0f) {
      Seconds(ending.tapAt);
      if (ending.countdownEndsWithIt) {
        panel->AllPlayerInfoRoot->OnContinueBtnClick();
        panel->AllPlayerInfoRoot->OnContinueBtnClick();
      } else {
        TapNow(*panel, Board(*panel), "BtnNext");
      }
      Seconds(0.1f);
      ASSERT_TRUE(panel) << "still shrinking";
      TapNow(*panel, Board(*panel), "BtnNext");
    }
    Seconds(7.0f);
    EXPECT_FALSE(panel) << "the scoreboard closes at the hand-over";
    EXPECT_EQ(SettlementPanels(), 1);
    EXPECT_EQ(player().CurCup(), 120);
    EXPECT_EQ(PayloadsOf(QM01::CmdEnum::PlayerObtainCoin), std::vector<int>{kWinCoins});
  }
}

TEST_F(TeamResults, TheCountdownRunsFiveSecondsBeforeHandingOver) {
  const auto panel = OpenWon();
  Seconds(kUntilCountdown);
  EXPECT_EQ(Text(Board(*panel), "TxtContinue2"), "Tap to continue(5)");
  Seconds(4.5f);
  EXPECT_EQ(Text(Board(*panel), "TxtContinue2"), "Tap to continue(1)");
  EXPECT_EQ(SettlementPanels(), 0);
  Seconds(0.9f);
  EXPECT_EQ(SettlementPanels(), 1);
}

// The rewarded ad triples the match coins once; the buttons give way to the countdown button.
TEST_F(TeamResults, TheTriplingAdPaysTwiceTheCoinsMoreOnce) {
  const auto panel = OpenWon();
  Seconds(kUntilCountdown);
  panel->AllPlayerInfoRoot->GetCoinByAdCallBack();
  ASSERT_EQ(ads.asked, std::vector<std::string>{"PVPSettlementPanel"});
  const auto reward = ads.pending;
  ads.Pay();
  reward();  // a late second payout of the same ad
  EXPECT_EQ(PayloadsOf(QM01::CmdEnum::PlayerObtainCoin),
            (std::vector<int>{kWinCoins, 2 * kWinCoins}));
  EXPECT_EQ(player().CurCoin(), 1000 + 3 * kWinCoins);
  EXPECT_FALSE(Board(*panel).Shown("BtnRewardX2"));
  EXPECT_FALSE(Board(*panel).Shown("ContinueBtn"));
  EXPECT_TRUE(Board(*panel).Shown("BtnNext"));
}

TEST_F(TeamResults, EachBotTakesOneLikeAndThePlayerNone) {
  const auto panel = OpenWon();
  Seconds(kUntilCountdown);
  const auto& board = *panel->AllPlayerInfoRoot;
  const Ref<PVPSettleMentInfoItem> bot = board.RedCampItemUIList[0];
  for (int tap = 0; tap < 2; ++tap) TapOn(*panel, *bot->GiveLikeBtn);
  EXPECT_EQ(bot->data->GiveLikeCnt, 1);
  const int playerLikes = board.PlayerUIItem->data->GiveLikeCnt;
  board.PlayerUIItem->OnGiveLikeBtn();
  EXPECT_EQ(board.PlayerUIItem->data->GiveLikeCnt, playerLikes);
  Seconds(0.3f);
  EXPECT_EQ(bot->GiveLikeCntText->text, "1");
  EXPECT_TRUE(bot->GiveLikeCntBg->gameObject().activeSelf());
  EXPECT_FALSE(bot->GiveLikeLogoImg->gameObject().activeSelf());
}

// The player's page counts up what the board credited and credits nothing more; its continue
// hands the match over like the board.
TEST_F(TeamResults, ThePlayerPageCreditsNothingMoreAndHandsOver) {
  const auto panel = OpenWon();
  Seconds(kUntilCountdown);
  panel->AllPlayerViewContinueOption();
  Seconds(0.9f);
  ASSERT_TRUE(panel->PlayerInfoRoot->gameObject().activeSelf());
  EXPECT_FALSE(panel->AllPlayerInfoRoot->gameObject().activeSelf());
  Seconds(6.0f);
  const WidgetIndex& page = panel->PlayerInfoRoot->widgets();
  EXPECT_EQ(Text(page, "KillNumberText"), "12");
  EXPECT_EQ(Text(page, "DieNumberText"), "1");
  EXPECT_EQ(Text(page, "GetCoinNumberText"), std::to_string(kWinCoins));
  EXPECT_EQ(PayloadsOf(QM01::CmdEnum::PlayerObtainCoin), std::vector<int>{kWinCoins});
  EXPECT_EQ(SettlementPanels(), 0) << "the board's countdown stopped with it";
  panel->PlayerInfoRoot->OnContinueBtnClick();
  panel->PlayerInfoRoot->OnContinueBtnClick();
  Step();
  EXPECT_EQ(SettlementPanels(), 1);
  EXPECT_EQ(player().CurCup(), 120);
}

// Six or more locked weapons: the trial is always one of the five dearest.
TEST_F(TeamResults, TheTrialWeaponIsOneOfTheFiveDearestLocked) {
  const auto panel = OpenWon();
  std::vector<int> prices;
  for (const QM01::WeaponModel* weapon : QM01::WeaponProxy::Instance().WeaponList())
    if (!weapon->UnLocked()) prices.push_back(weapon->Price);
  ASSERT_GT(prices.size(), 5u);
  std::sort(prices.rbegin(), prices.rend());
  for (int draw = 0; draw < 40; ++draw) {
    panel->PlayerInfoRoot->ChangeTestWeapon();
    ASSERT_NE(panel->PlayerInfoRoot->m_TestWeapon, nullptr);
    EXPECT_GE(panel->PlayerInfoRoot->m_TestWeapon->Price, prices[4]);
  }
}

TEST_F(TeamResults, TheFirstResultAfterTheFirstPlayModeEndsTheGuide) {
  engine::KeyValueStore::Current().SetInt("NewFirstPlayMode", 1);
  const auto panel = OpenWon();
  EXPECT_EQ(engine::KeyValueStore::Current().GetString("GuideOver", "<none>"), "");
}

}  // namespace

namespace {

// Opened with no match behind it, the board says so, shows no line and pays nothing; its way
// on still closes it.
using EmptyBoard = ScoreboardFixture;

TEST_F(EmptyBoard, WithoutARosterNothingIsShownOrPaid) {
  QM01::GameInfoProxy::Instance().GameMode = ::GameMode::Team;
  QM01::GameInfoProxy::Instance().PVPInfo = nullptr;
  const auto panel = Open<PVPSettleMentPanel>();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(log().Contains("no roster to show"));
  for (const auto& item : panel->AllPlayerInfoRoot->BlueCampItemUIList)
    EXPECT_FALSE(item->gameObject().activeSelf());
  EXPECT_TRUE(PayloadsOf(QM01::CmdEnum::PlayerObtainCoin).empty());
  Seconds(kUntilCountdown + 5.5f);
  EXPECT_FALSE(panel);
}

}  // namespace
