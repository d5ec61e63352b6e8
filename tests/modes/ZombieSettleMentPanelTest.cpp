// The zombie scoreboard opened on a finished match: score, gold and rank by kills, the gold
// credited once, and the way back to the menu from the player's page.
#include "modes/ZombieSettleMentPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScoreboardFixture.h"
#include "hud/SettlementRewardPanel.h"
#include "modes/ZombieSettleMentAllPlayerInfo.h"
#include "modes/ZombieSettleMentInfoItem.h"

namespace {

using engine::Ref;
using QM01::ZombieSettleMentPanel;

// Equal kills keep their order: A and B (1 kill) stay as they are below C (2 kills).
TEST(ZombieRanking, SwapsOnlyOnStrictlyFewerKills) {
  QM01::PVPSettleMentPageData page;
  // Rows are shared pointers, so the ranks written through the page can be read back from a, b and
  // c.
  const auto row = [](int kills) {
    auto r = std::make_shared<QM05::AIPVPSettleMentData>();
    r->KillNumber = kills;
    return r;
  };
  const auto a = row(1), b = row(1), c = row(2);
  page.AIBlueCampPVPDataList = {a, b};
  page.AIRedCampPVPDataList = {c};
  // The blue and red rows together read a, b, c with 1, 1 and 2 kills. Swapping a with c gives c,
  // b, a, so a ends up behind b although they are equal; a stable sort would give a rank 2 and
  // fail here.
  QM01::ZombieSettleMentAllPlayerInfo::RankByKills(page);
  EXPECT_EQ(c->TeamOrder, 1);
  EXPECT_EQ(b->TeamOrder, 2);
  EXPECT_EQ(a->TeamOrder, 3);
}

// What one row has to show. Score is ten per kill and gold a hundred per kill, but never under
// 100: 5 kills give "50" and "500", 0 kills give "0" and "100".
struct ZombieRow {
  std::string score;
  std::string gold;
  int rank;
  bool player;
};

struct ZombieCase {
  const char* name;
  // Read as the player's camp, the player's own counts with kills first, then the other blue rows
  // and the other red rows. The player's side lists four, so that both camps come to five.
  ScoreboardFixture::Match match;
  // Only the player's camp, in the order the board shows it, while the ranks run over both camps.
  std::vector<ZombieRow> ownCamp;
  int gold;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ZombieCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ZombieCase& c, std::ostream* os) { *os << c.name; }

class ZombieScoreboard : public ScoreboardFixture,
                         public ::testing::WithParamInterface<ZombieCase> {};

TEST_P(ZombieScoreboard, ShowsScoreGoldAndRankAndCreditsTheGold) {
  const ZombieCase& c = GetParam();
  Finish(::GameMode::Zombie, c.match);
  const auto panel = Open<ZombieSettleMentPanel>();
  ASSERT_TRUE(panel && panel->AllPlayerInfoRoot);
  const auto& board = *panel->AllPlayerInfoRoot;
  const auto& own =
      c.match.playerCamp == PVPCamp::BLUE ? board.BlueCampItemUIList : board.RedCampItemUIList;
  ASSERT_EQ(own.size(), c.ownCamp.size());
  for (std::size_t i = 0; i < own.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    // The list holds items by a more general type; the cast also proves that the zombie kind of
    // row was built.
    const auto* item = dynamic_cast<const QM01::ZombieSettleMentInfoItem*>(own[i].get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->KillNumberText->text, c.ownCamp[i].score);
    EXPECT_EQ(item->KillHeadNumberText->text, c.ownCamp[i].gold);
    EXPECT_EQ(item->data->TeamOrder, c.ownCamp[i].rank);
    ASSERT_TRUE(item->ImgRank->sprite);
    EXPECT_EQ(item->ImgRank->sprite->name, std::to_string(c.ownCamp[i].rank));
    EXPECT_EQ(item->PlayerFrameImg->gameObject().activeSelf(), c.ownCamp[i].player);
  }
  // The loop above covers five rows. Sorting all ten ranks shows that no place is shared or
  // skipped across the camps.
  std::vector<int> ranks;
  for (const auto* camp : {&board.BlueCampItemUIList, &board.RedCampItemUIList})
    for (const auto& item : *camp) ranks.push_back(item->data->TeamOrder);
  std::sort(ranks.begin(), ranks.end());
  EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

  EXPECT_EQ(panel->rewardCoin, c.gold);
  // Comparing the whole list makes a second credit fail, even one of the right amount.
  EXPECT_EQ(PayloadsOf(QM01::CmdEnum::PlayerObtainCoin), std::vector<int>{c.gold});
  EXPECT_EQ(Text(board.widgets(), "TxtGetCoin"), std::to_string(c.gold));
  // The player starts with 1000 coins, so the shown balance already includes the credit.
  EXPECT_EQ(Text(board.widgets(), "CoinCntText"), std::to_string(1000 + c.gold));
  EXPECT_FALSE(log().Contains("LevelCompleted")) << "no level report after a zombie match";
  EXPECT_FALSE(log().Contains("LevelFailed"));
}

// In the first case the kills of both camps sort to 6, 5, 4, 3, 2, 1, 1, 0, 0, 0. The player's 5
// is second, and the two blue zeros take 8 and 9 ahead of the red one. In the second case five
// blue rows with 2 kills fill ranks 1 to 5, the red ones follow at 6 to 9 and the player is last.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZombieScoreboard,
    ::testing::Values(
        // Ranked over both camps: 6 (red), then the player's 5, 4, 3 ... and the zeros last.
        ZombieCase{"PlayerSecondOverall",
                   {PVPCamp::BLUE,
                    {5, 0},
                    {{4, 0}, {3, 0}, {0, 0}, {0, 0}},
                    {{6, 0}, {2, 0}, {1, 0}, {1, 0}, {0, 0}}},
                   {{"50", "500", 2, true},
                    {"40", "400", 3, false},
                    {"30", "300", 4, false},
                    {"0", "100", 8, false},
                    {"0", "100", 9, false}},
                   500},
        // Without a kill the player still takes 100.
        ZombieCase{"PlayerWithoutAKill",
                   {PVPCamp::RED,
                    {0, 4},
                    {{2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}},
                    {{1, 0}, {1, 0}, {1, 0}, {1, 0}}},
                   {{"10", "100", 6, false},
                    {"10", "100", 7, false},
                    {"10", "100", 8, false},
                    {"10", "100", 9, false},
                    {"0", "100", 10, true}},
                   100}),
    [](const auto& info) { return std::string(info.param.name); });

class ZombieResults : public ScoreboardFixture {
 protected:
  // A lost match with the smallest reward: blue has 4 kills against red's 5, and the player, with
  // none, gets the minimum of 100 gold.
  Ref<ZombieSettleMentPanel> OpenNoKills() {
    Finish(::GameMode::Zombie, {PVPCamp::BLUE,
                                {0, 1},
                                {{1, 0}, {1, 0}, {1, 0}, {1, 0}},
                                {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}}});
    return Open<ZombieSettleMentPanel>();
  }
};

TEST_F(ZombieResults, TheTriplingAdAddsTwiceTheGold) {
  const auto panel = OpenNoKills();
  Seconds(kUntilCountdown);
  panel->AllPlayerInfoRoot->GetCoinByAdCallBack();
  ASSERT_EQ(ads.asked, std::vector<std::string>{"ZombieSettlementPanel"});
  ads.Pay();
  // The board pays 100 and the ad adds 200, three times the gold in all: 1000 + 100 + 200 = 1300.
  EXPECT_EQ(PayloadsOf(QM01::CmdEnum::PlayerObtainCoin), (std::vector<int>{100, 200}));
  EXPECT_EQ(player().CurCoin(), 1300);
}

// The trophies of the current team map move once at the hand-over, and the gold stays the one
// credit of the board.
TEST_F(ZombieResults, HandsOverOnceAfterTheCountdown) {
  const auto panel = OpenNoKills();
  Seconds(kUntilCountdown + 2.0f);
  // The second click comes before any time has passed and must not start another hand-over.
  panel->AllPlayerInfoRoot->OnContinueBtnClick();
  panel->AllPlayerInfoRoot->OnContinueBtnClick();
  Seconds(6.0f);
  // The handle turns false once its object is destroyed, so this shows that the board is gone.
  EXPECT_FALSE(panel);
  // Panels are counted by name, because a doubled hand-over would leave two of them open at once.
  int settlements = 0;
  for (const auto& open : engine::PanelManager::panels())
    settlements += open->panelName() == QM05::SettlementRewardPanel::Name;
  EXPECT_EQ(settlements, 1);
  // The player starts with 100 cups, so a hand-over that ran twice would show 80.
  EXPECT_EQ(player().CurCup(), 90) << "a lost match takes 10 cups once";
  EXPECT_EQ(PayloadsOf(QM01::CmdEnum::PlayerObtainCoin), std::vector<int>{100});
}

// The player's page goes back to the menu without the hand-over and credits nothing more.
TEST_F(ZombieResults, ThePlayerPageReturnsToTheMenu) {
  const auto panel = OpenNoKills();
  Seconds(kUntilCountdown);
  panel->AllPlayerViewContinueOption();
  // The panel has to outlive this wait, since the lines below still read its player page.
  Seconds(7.0f);
  EXPECT_EQ(Text(panel->PlayerInfoRoot->widgets(), "GetCoinNumberText"), "100");
  EXPECT_EQ(PayloadsOf(QM01::CmdEnum::PlayerObtainCoin), std::vector<int>{100});
  // Taken just before the click, so menu loads from the set-up do not count.
  const int loads = menuLink().menuLoads;
  panel->PlayerInfoRoot->OnContinueBtnClick();
  // The panel's removal and the menu load are checked one step after the click, not inside it.
  Step();
  EXPECT_FALSE(panel);
  EXPECT_EQ(menuLink().menuLoads, loads + 1);
  EXPECT_EQ(player().CurCup(), 100) << "no hand-over, no trophies";
}

}  // namespace
