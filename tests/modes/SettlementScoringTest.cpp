// Scoring a finished level match: stars, coin lines, fragments and the progress saved at once.
#include <gtest/gtest.h>

#include <ostream>

#include "LevelResultsFixture.h"
#include "modes/SettlementPanelMediator.h"
#include "profile/WeaponProxy.h"

namespace {

// Level 19 has six enemies; the level after it starts locked.
constexpr int kLevel = 19;

// One match and all that its results must show and save. The seeded counts belong to level 19 even
// in chapter cases, which expect that level to stay untouched.
struct Scored {
  const char* name;
  bool mountainSnipe;
  LevelResultsFixture::Finished match;
  // Clears of the level before this match. With none a win pays 1000 and gives 20 fragments; after
  // one or more it pays 500 and gives none.
  int passesBefore;
  int starsBefore;
  // The result.
  int stars;
  int killCoins;
  int headCoins;
  int timeCoins;
  int winCoins;
  // In each case this is the four coin lines plus 100. A loss with no kills still totals 100.
  int total;
  int fragments;
  // Not the same as a first clear: it is still true with one earlier pass and turns false with
  // two, and a lost level with no passes has it true as well.
  bool firstComplete;
  // What is saved after it.
  int passesAfter;
  // The saved stars never drop: a loss worth 0 stars over a saved 3 leaves 3, while a loss worth 1
  // star over 0 saves 1.
  int starsAfter;
  bool nextUnlocked;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Scored. A failing case then prints its name instead of its bytes.
void PrintTo(const Scored& s, std::ostream* os) { *os << s.name; }

class LevelScoring : public LevelResultsFixture, public ::testing::WithParamInterface<Scored> {};

TEST_P(LevelScoring, ScoresTheMatchAndSavesItsProgress) {
  const Scored& s = GetParam();
  Level(kLevel).SetPassLevelCnt(s.passesBefore);
  Level(kLevel).SetStarCnt(s.starsBefore);
  // Read before the results open, because opening them already writes the battle count and the
  // chapter's progress.
  const int chapterLevel = Chapter().LastLevelId();
  const int battles = player().BattleNum();
  if (s.mountainSnipe) {
    FinishChapter(s.match);
  } else {
    FinishPve(kLevel, s.match);
  }
  const engine::Ref<QM01::SettlementPanel> panel = OpenResults();
  ASSERT_TRUE(panel);
  const QM01::GameLevelData& level = panel->PageData->LevelData;
  EXPECT_EQ(level.GetStartNum, s.stars);
  EXPECT_EQ(level.GetKillCoinNum, s.killCoins);
  EXPECT_EQ(level.GetHeadKillCoinNum, s.headCoins);
  EXPECT_EQ(level.GetTimeCoinNum, s.timeCoins);
  EXPECT_EQ(level.GetWinCoinNum, s.winCoins);
  EXPECT_EQ(level.GetCoinNum, s.total);
  EXPECT_EQ(level.GetFragmentNumber, s.fragments);
  EXPECT_EQ(level.IsFirstComplete, s.firstComplete);
  EXPECT_EQ(level.IsLevelWin, s.match.cleared);
  // The page carries the balance from before the credit, as the coins are paid later in the
  // reveal.
  EXPECT_EQ(panel->PageData->PlayerData.CoinNumber, player().CurCoin());
  EXPECT_EQ(panel->PageData->WeaponData.has_value(), !s.mountainSnipe);

  // The default of -1 cannot pass for a real count, so a missing key fails. Losses and chapter
  // matches count as battles too.
  EXPECT_EQ(store().GetInt("BattleNum", -1), battles + 1);
  EXPECT_EQ(store().GetInt("PVELevelModel_PassLevelCnt_19", 0), s.passesAfter);
  EXPECT_EQ(store().GetInt("PVELevelModel_StarCnt_19", 0), s.starsAfter);
  EXPECT_EQ(Level(kLevel + 1).Unlocked(), s.nextUnlocked);
  // A chapter moves on by one level after a loss as well as after a win; a level match leaves it
  // where it was.
  EXPECT_EQ(store().GetInt("MountainSnipeChapterLastLv_" + std::to_string(Chapter().Id), 0),
            s.mountainSnipe ? chapterLevel + 1 : chapterLevel);
  EXPECT_EQ(CountOf(QM01::CmdEnum::PlayerObtainCoin), 0) << "the coins wait for the reveal";
}

using F = LevelResultsFixture::Finished;
// FirstClear adds up as 160 + 160 + 100 + 1000, plus 100, which is 1520. Pairs of cases sit on
// either side of a limit: 60 seconds earns the time star and its 100 coins and 61 does not; 3
// headshots of 6 earn a star and 2 of 6 do not. A lost level gets nothing for its time, but a lost
// chapter match within the limit does.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelScoring,
    ::testing::Values(Scored{"FirstClear", false, F{true, 6, 3, 45}, 0, 0, 3, 160, 160, 100, 1000,
                             1520, 20, true, 1, 3, true},
                      Scored{"SecondClear", false, F{true, 6, 3, 45}, 1, 3, 3, 160, 160, 100, 500,
                             1020, 0, true, 2, 3, true},
                      Scored{"ThirdClear", false, F{true, 6, 3, 45}, 2, 3, 3, 160, 160, 100, 500,
                             1020, 0, false, 3, 3, true},
                      Scored{"ClearAtSixtySeconds", false, F{true, 6, 3, 60}, 0, 0, 3, 160, 160,
                             100, 1000, 1520, 20, true, 1, 3, true},
                      Scored{"ClearAfterSixtyOneSeconds", false, F{true, 6, 3, 61}, 0, 0, 2, 160,
                             160, 0, 1000, 1420, 20, true, 1, 2, true},
                      Scored{"ExactlyAThirdByHeadshot", false, F{true, 6, 2, 50}, 0, 0, 2, 160, 40,
                             100, 1000, 1400, 20, true, 1, 2, true},
                      Scored{"LostWithHeadshots", false, F{false, 4, 3, 30}, 0, 0, 1, 40, 160, 0, 0,
                             300, 0, true, 0, 1, false},
                      Scored{"LostBelowTheSavedStars", false, F{false, 0, 0, 30}, 0, 3, 0, 0, 0, 0,
                             0, 100, 0, true, 0, 3, false},
                      Scored{"ChapterLostWithoutKills", true, F{false, 0, 0, 70}, 0, 0, 1, 100, 0,
                             0, 0, 200, 0, false, 0, 0, false},
                      Scored{"ChapterLostWithoutKillsInTime", true, F{false, 0, 0, 50}, 0, 0, 2,
                             100, 0, 100, 0, 300, 0, false, 0, 0, false},
                      Scored{"ChapterThreeKillsTwoHeadshots", true, F{true, 3, 2, 40}, 0, 0, 3, 130,
                             140, 100, 0, 470, 0, false, 0, 0, false}));

// The 20 fragments are still scored, but with no weapon left to take them no fragment command goes
// out. The coins are credited as usual.
TEST_F(LevelResultsFixture, NoWeaponDataOnceEveryFragmentWeaponIsWon) {
  for (QM01::WeaponModel* weapon : QM01::WeaponProxy::Instance().FragmentWeaponList())
    weapon->SetUnLocked(true);
  FinishPve(kLevel, {true, 6, 3, 45});
  const engine::Ref<QM01::SettlementPanel> panel = OpenResults();
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->PageData->WeaponData.has_value());
  EXPECT_EQ(panel->PageData->LevelData.GetCoinNum, 1520);
  EXPECT_EQ(panel->PageData->LevelData.GetFragmentNumber, 20);
  Seconds(9.0f);
  EXPECT_EQ(CountOf(QM01::CmdEnum::WeaponObtainFragment), 0);
  EXPECT_EQ(PayloadsOf(QM01::CmdEnum::PlayerObtainCoin), std::vector<int>{1520});
}

TEST_F(LevelResultsFixture, AWonLevelOutsideTheTableIsNeverAFirstClearAndSavesNothing) {
  FinishPve(kLevel, {true, 6, 3, 45});
  // Replaced after the match is finished but before the results open, so the scoring looks up 999
  // and finds no level.
  QM01::GameInfoProxy::Instance().PVEInfo->CurrentLevelId = 999;
  for (int win = 0; win < 2; ++win) {
    const engine::Ref<QM01::SettlementPanel> panel = OpenResults();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->PageData->LevelData.GetWinCoinNum, 500) << win;
    EXPECT_EQ(panel->PageData->LevelData.GetFragmentNumber, 0) << win;
    EXPECT_FALSE(panel->PageData->LevelData.IsFirstComplete) << win;
    // The second round needs a new panel and a new match, since a match already scored is not
    // scored again. It would show a first-clear bonus or a pass count that had crept in.
    engine::PanelManager::Close(*panel);
    FinishPve(kLevel, {true, 6, 3, 45});
    QM01::GameInfoProxy::Instance().PVEInfo->CurrentLevelId = 999;
  }
  EXPECT_EQ(store().GetInt("PVELevelModel_PassLevelCnt_19", 0), 0);
}

// Headshots against the count they are measured by, without a division that could be by zero.
struct Third {
  int headKills;
  // May be zero: then a single headshot counts as more than a third, and none does not.
  int of;
  bool more;
};

// The expected values follow from comparing three times the headshots with the count: 2 of 6 gives
// 6 against 6, which is not more; 33 of 100 gives 99 and fails, 34 gives 102 and passes.
TEST(HeadshotRatio, IsMoreThanAThirdOnlyStrictly) {
  for (const Third& t : {Third{2, 6, false}, Third{3, 6, true}, Third{1, 3, false},
                         Third{1, 2, true}, Third{0, 0, false}, Third{1, 0, true},
                         Third{0, 5, false}, Third{33, 100, false}, Third{34, 100, true}})
    EXPECT_EQ(QM01::SettlementPanelMediator::MoreThanAThird(t.headKills, t.of), t.more)
        << t.headKills << " of " << t.of;
}

}  // namespace
