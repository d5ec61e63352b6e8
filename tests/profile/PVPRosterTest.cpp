/*
 * Checks how a match roster is built, named, scored and paid out. Building tests send a command,
 * whose handler fills the roster held by GameInfoProxy with the player and AI rows for both camps;
 * the handlers must be registered before that. Scoring and naming tests use a roster of their own
 * and fill it by hand. The player's name, trophies and winning streak come from the shared player
 * model, and the chosen camp from the store, so both are prepared before the step under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "engine/core/Random.h"
#include "framework/CommandDispatcher.h"
#include "framework/mvc/CmdManagerBase.h"
#include "match/GameManager.h"
#include "profile/CmdEnum.h"
#include "profile/CmdManager.h"
#include "profile/GameInfoProxy.h"
#include "profile/PVPInfoModel.h"
#include "profile/PlayerModelProxy.h"

using QM01::CmdEnum;
using QM01::GameInfoProxy;
using QM01::PVPAIInfo;
using QM01::PVPInfoModel;

namespace {

void Send(CmdEnum id) {
  HxFramework::MVC::CommandDispatcher::Instance().Dispatch(static_cast<int>(id));
}

QM01::PlayerModel& Model() { return QM01::PlayerModelProxy::Instance().PlayerModel(); }

// SetKillNumber recomputes the score, so an explicit score is written after it. A score of 0 means
// "keep the one from the kills": Row(camp, 2) scores 20.
std::shared_ptr<PVPAIInfo> Row(PVPCamp camp, int kills, float experience = 0) {
  auto row = std::make_shared<PVPAIInfo>();
  row->Camp = camp;
  row->SetKillNumber(kills);
  if (experience != 0) row->Experience = experience;
  return row;
}

}  // namespace

class PVPRosterTest : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    // Registers the command handlers; without them Send would build no roster.
    HxFramework::MVC::CmdManagerBase::Create<QM01::CmdManager>();
  }

  PVPInfoModel& Roster() { return *GameInfoProxy::Instance().PVPInfo; }
};

// The blue and red counts cover AI rows alone. The player fills the missing place, so 4 and 5 with
// a blue player make five against five.
struct CampCase {
  CmdEnum command;
  int storedCamp;  // -1: no key
  PVPCamp playerCamp;
  int blue;
  int red;
};

class PVPRosterCamps : public PVPRosterTest, public ::testing::WithParamInterface<CampCase> {};

TEST_P(PVPRosterCamps, BuildsBothCampsInIdOrderWithThePlayerFirst) {
  const CampCase& c = GetParam();
  if (c.storedCamp >= 0) store().SetInt("CurPvpCamp", c.storedCamp);
  Model().SetCurName("Mateo");  // a name of the shipped table
  // None of the commands used here stands for Knife, so a set-up that overwrote the mode would
  // show.
  GameInfoProxy::Instance().GameMode = GameMode::Knife;
  Send(c.command);

  EXPECT_EQ(GameInfoProxy::Instance().GameMode, GameMode::Knife) << "set-ups keep the mode";
  const PVPInfoModel& roster = Roster();
  EXPECT_EQ(roster.PlayerInfo->Camp, c.playerCamp);
  ASSERT_EQ(static_cast<int>(roster.BlueCampAIList.size()), c.blue);
  ASSERT_EQ(static_cast<int>(roster.RedCampAIList.size()), c.red);
  ASSERT_EQ(static_cast<int>(roster.AIList.size()), c.blue + c.red);
  ASSERT_EQ(roster.PVPList.size(), roster.AIList.size() + 1);
  EXPECT_EQ(roster.PVPList[0], roster.PlayerInfo);

  std::set<std::string> names;
  // Ids run on across the camps. With 4 blue and 5 red, index 4 is the first red row: AIId 4,
  // RedCampAIList[0] and PVPList[5], since the player takes PVPList[0].
  for (int i = 0; i < c.blue + c.red; ++i) {
    const auto& row = roster.AIList[static_cast<std::size_t>(i)];
    EXPECT_EQ(row->AIId, i);
    EXPECT_EQ(row->Camp, i < c.blue ? PVPCamp::BLUE : PVPCamp::RED);
    EXPECT_EQ(roster.PVPList[static_cast<std::size_t>(i) + 1], row);
    const auto& campList = i < c.blue ? roster.BlueCampAIList : roster.RedCampAIList;
    EXPECT_EQ(campList[static_cast<std::size_t>(i < c.blue ? i : i - c.blue)], row);
    EXPECT_GE(row->HeadId, 0);
    EXPECT_LE(row->HeadId, 10);
    EXPECT_FALSE(row->Name.empty());
    // The player's name is in the table the rows draw from, so it has to be excluded on purpose.
    EXPECT_NE(row->Name, "Mateo");
    EXPECT_EQ(row->Experience, 0);
    EXPECT_FALSE(row->IsMVP);
    names.insert(row->Name);
  }
  EXPECT_EQ(names.size(), roster.AIList.size()) << "names are unique within the match";
  EXPECT_EQ(roster.UsedNameList.size(), roster.AIList.size());
}

// Covers a missing key and both stored camps. Team and zombie set-ups make nine AI rows,
// battlegrounds nineteen, and the larger AI count falls to the camp without the player.
INSTANTIATE_TEST_SUITE_P(
    Modes, PVPRosterCamps,
    ::testing::Values(
        CampCase{CmdEnum::GameInfoGameModeToPVPAndCreatePVP, -1, PVPCamp::BLUE, 4, 5},
        CampCase{CmdEnum::GameInfoGameModeToPVPAndCreatePVP, 1, PVPCamp::RED, 5, 4},
        CampCase{CmdEnum::GameInfoGameModeToZombieAndCreateZombie, 0, PVPCamp::BLUE, 4, 5},
        CampCase{CmdEnum::GameInfoGameModeToCreateBattleGrounds, 1, PVPCamp::RED, 10, 9},
        CampCase{CmdEnum::GameInfoGameModeToCreateBattleGrounds, -1, PVPCamp::BLUE, 9, 10}));

TEST_F(PVPRosterTest, TheCampIsSavedInvertedAndTheMatchLengthDefaultsToOneMinute) {
  EXPECT_EQ(PVPInfoModel::CurPvpCamp(), PVPCamp::BLUE) << "no key";
  PVPInfoModel::SetCurPvpCamp(PVPCamp::RED);
  EXPECT_EQ(store().GetInt("CurPvpCamp", -1), 1);
  PVPInfoModel::SetCurPvpCamp(PVPCamp::BLUE);
  EXPECT_EQ(store().GetInt("CurPvpCamp", -1), 0);
  // A value that is no camp leaves the earlier 0 in place.
  PVPInfoModel::SetCurPvpCamp(static_cast<PVPCamp>(7));
  EXPECT_EQ(store().GetInt("CurPvpCamp", -1), 0) << "not a camp: nothing stored";
  // Written past the setter, a number that is neither 0 nor 1 reads as red.
  store().SetInt("CurPvpCamp", 5);
  EXPECT_EQ(PVPInfoModel::CurPvpCamp(), PVPCamp::RED);

  EXPECT_EQ(PVPInfoModel::PvpGameMin(), 1);
  PVPInfoModel::SetPvpGameMin(5);
  EXPECT_EQ(store().GetInt("PvpGameMin", -1), 5);
}

// The offset from the player's count runs from -20 to 19, then the result is clamped. 10 gives -10
// to 29, cut to 0 to 29; 99990 gives up to 100009, cut to 99999.
TEST_F(PVPRosterTest, ShownTrophiesLieNearThePlayersWithinZeroTo99999) {
  struct Case {
    int playerCups;
    int low;
    int high;
  };
  for (const Case& c : {Case{10, 0, 29}, Case{99990, 99970, 99999}, Case{0, 0, 19}}) {
    // The count goes straight into the store, and the reset makes the next access load it. Without
    // the reset the second case would still see the trophies of the first.
    store().SetInt("PlayerModel_CurCup", c.playerCups);
    QM01::PlayerModelProxy::Reset();
    int lowest = 100000;
    int highest = -1;
    // Twenty rosters of 19 rows give 380 draws. If the draws are even, the top offset has a chance
    // of 1 in 40 and turns up about nine times, which the exact check on the highest value relies
    // on.
    for (int round = 0; round < 20; ++round) {
      Send(CmdEnum::GameInfoGameModeToCreateBattleGrounds);
      for (const auto& row : Roster().AIList) {
        lowest = std::min(lowest, row->CupNum);
        highest = std::max(highest, row->CupNum);
      }
    }
    EXPECT_GE(lowest, c.low) << c.playerCups;
    EXPECT_LE(highest, c.high) << c.playerCups;
    EXPECT_EQ(highest, c.high) << "the top of the range is reached";
  }
}

TEST_F(PVPRosterTest, TheSameSeedGivesTheSameRoster) {
  const auto build = [this] {
    // Seeding inside the lambda starts both builds from the same state. The equal result also
    // shows that a set-up begins with no used names, or the names of the first roster would be
    // barred from the second.
    engine::Random::InitState(99);
    Send(CmdEnum::GameInfoGameModeToPVPAndCreatePVP);
    std::vector<std::string> rows;
    for (const auto& row : Roster().AIList)
      rows.push_back(row->Name + "/" + std::to_string(row->FlagId) + "/" +
                     std::to_string(row->HeadId) + "/" + std::to_string(row->CupNum));
    return rows;
  };
  const auto first = build();
  EXPECT_EQ(build(), first);
}

// A kill is worth 10 and a death costs 5, so 3 kills and 2 deaths score 30 - 10 = 20.
TEST_F(PVPRosterTest, ScoresFollowKillsAndDeaths) {
  QM01::PVPPlayerInfoModel row;
  row.SetKillNumber(3);
  row.SetDieNumber(2);
  EXPECT_EQ(row.Experience, 20);
  row.Experience = 7.5f;
  EXPECT_EQ(row.Experience, 7.5f);
  // A score written directly lasts until the next count is set: the setter recomputes from both
  // counts, 30 - 50 = -20, and drops the 7.5.
  row.SetDieNumber(10);
  EXPECT_EQ(row.Experience, -20);
}

TEST_F(PVPRosterTest, TheMvpIsTheBestScoreAndTheEarliestWinsTies) {
  PVPInfoModel roster;
  for (float score : {10.f, 30.f, 30.f, -5.f}) roster.AIList.push_back(Row(PVPCamp::RED, 0, score));
  // Rows 1 and 2 both score 30, and a later row must be strictly better to take over.
  EXPECT_EQ(roster.GetAIMVP(), roster.AIList[1]);
  roster.AIList[3]->Experience = 31;
  EXPECT_EQ(roster.GetAIMVP(), roster.AIList[3]);
}

// The totals fit one coin per kill, 200 for a win, 100 for the MVP, and 50, 40, 30, 20 or 10 for
// first to fifth place in the camp: 7 + 200 + 40 = 247, 100 + 50 = 150, 2 + 200 + 100 + 10 = 312
// and 1 + 10 = 11.
TEST_F(PVPRosterTest, RewardCoinsCountKillsWinMvpAndRankInTheOwnCamp) {
  struct Case {
    PVPCamp camp;
    int kills;
    bool win;
    bool mvp;
    int betterMates;
    int expected;
  };
  for (const Case& c :
       {Case{PVPCamp::BLUE, 7, true, false, 1, 247}, Case{PVPCamp::RED, 0, false, true, 0, 150},
        Case{PVPCamp::RED, 2, true, true, 4, 312}, Case{PVPCamp::BLUE, 1, false, false, 4, 11}}) {
    PVPInfoModel roster;
    roster.PlayerInfo->Camp = c.camp;
    roster.PlayerInfo->SetKillNumber(c.kills);
    roster.PlayerInfo->IsMVP = c.mvp;
    roster.PlayerInfo->SetIsWin(c.win);
    auto& own = c.camp == PVPCamp::BLUE ? roster.BlueCampAIList : roster.RedCampAIList;
    auto& other = c.camp == PVPCamp::BLUE ? roster.RedCampAIList : roster.BlueCampAIList;
    // Read after the kills are set, because they determine the score the mates are placed around.
    const float mine = roster.PlayerInfo->Experience;
    // The first betterMates rows score one point more than the player and the rest tie, so 4 puts
    // the player fifth.
    for (int i = 0; i < 4; ++i) own.push_back(Row(c.camp, 0, i < c.betterMates ? mine + 1 : mine));
    // Equal scores do not rank above, and the other camp never counts.
    other.push_back(Row(PVPCamp::RED, 0, mine + 50));
    EXPECT_EQ(roster.GetRewardCoinNumber(), c.expected) << c.kills;
  }
}

// The player's kills count for the own camp. Blue with 2 + 3 equals red's 5 and wins, while 1 + 3
// loses; red with 0 + 4 wins the tie, and 3 + 5 loses to 9.
TEST_F(PVPRosterTest, TeamMatchesAreWonOnAtLeastTheOtherCampsKills) {
  struct Case {
    PVPCamp camp;
    int playerKills;
    int blueKills;
    int redKills;
    bool won;
  };
  // The kill comparison applies to team matches, so this mode is a precondition of the cases
  // below.
  ASSERT_EQ(GameManager::Instance().CurGameMode(), GameMode::Team);
  for (const Case& c : {Case{PVPCamp::BLUE, 2, 3, 5, true}, Case{PVPCamp::BLUE, 1, 3, 5, false},
                        Case{PVPCamp::RED, 0, 4, 4, true}, Case{PVPCamp::RED, 3, 9, 5, false}}) {
    PVPInfoModel roster;
    roster.PlayerInfo->Camp = c.camp;
    roster.PlayerInfo->SetKillNumber(c.playerKills);
    // Blue's kills are spread over two rows, so the result is right only if the rows are summed.
    roster.BlueCampAIList = {Row(PVPCamp::BLUE, c.blueKills - 1), Row(PVPCamp::BLUE, 1)};
    roster.RedCampAIList = {Row(PVPCamp::RED, c.redKills)};
    // Set again for each case, so a win must give 6 and a loss 0.
    Model().SetCurWinningStreak(5);
    roster.CheckAndSetPlayerIsWin();
    EXPECT_EQ(roster.PlayerInfo->IsWin(), c.won);
    EXPECT_EQ(Model().CurWinningStreak(), c.won ? 6 : 0) << "the result moves the streak";
  }
}

TEST_F(PVPRosterTest, OtherModesKeepTheResultTheMatchSet) {
  // The running match decides, not the mode the menu has chosen since.
  GameManager::SetNpcManagerFactory([](GameMode) { return std::shared_ptr<NpcManager>(); });
  // The order matters: Init takes over the mode chosen at that moment, and the later change to
  // Team must not reach the running match.
  GameInfoProxy::Instance().GameMode = GameMode::Zombie;
  GameManager::Instance().Init();
  GameInfoProxy::Instance().GameMode = GameMode::Team;
  PVPInfoModel roster;
  // Nine kills against none would win a team match, so an unset win flag shows that the team rule
  // was not applied.
  roster.PlayerInfo->SetKillNumber(9);
  Model().SetCurWinningStreak(5);
  roster.CheckAndSetPlayerIsWin();
  EXPECT_FALSE(roster.PlayerInfo->IsWin());
  EXPECT_EQ(Model().CurWinningStreak(), 5);
}

// The streak counts calls, not changes of the flag, so code that settles a match should set the
// result once.
TEST_F(PVPRosterTest, EverySetOfTheWinFlagMovesTheStreak) {
  PVPInfoModel roster;
  roster.PlayerInfo->SetIsWin(true);
  roster.PlayerInfo->SetIsWin(true);
  EXPECT_EQ(Model().CurWinningStreak(), 2);
  roster.PlayerInfo->SetIsWin(false);
  EXPECT_EQ(Model().CurWinningStreak(), 0);
}

TEST_F(PVPRosterTest, ResettingTheListsKeepsThePlayerAndTheUsedNames) {
  Send(CmdEnum::GameInfoGameModeToPVPAndCreatePVP);
  auto player = Roster().PlayerInfo;
  Roster().ResetAIList();
  EXPECT_TRUE(Roster().AIList.empty());
  EXPECT_TRUE(Roster().PVPList.empty());
  EXPECT_TRUE(Roster().GetBlueAIList().empty());
  EXPECT_TRUE(Roster().GetRedAIList().empty());
  // With no camp saved the player is blue, which gives 4 + 5 AI names. ResetAIList leaves them, so
  // clearing them is a separate step.
  EXPECT_EQ(Roster().UsedNameList.size(), 9u);
  EXPECT_EQ(Roster().PlayerInfo, player);
}

// Names drawn from a small table, where the country lists run out.
class PVPRosterNames : public ProfileFixture {
 protected:
  void SetUp() override {
    ProfileFixture::SetUp();
    UseFixtureTables();
    // A saved flag id makes the profile load as an existing one, so the name "Ann" is read instead
    // of a first-load default.
    store().SetInt("PlayerModel_CurFlagId", 0);
    store().SetString("PlayerModel_CurName", "Ann");
  }

  // Writes one country per cell, with the position as its id. Call it before the first draw, which
  // loads the table.
  void Countries(const std::vector<std::string>& nameCells) {
    std::string text;
    for (std::size_t i = 0; i < nameCells.size(); ++i)
      text += "[" + std::to_string(i) +
              "]\nCountryNameCN=x\nCountryNameEN=X\nFlags=XX\nName=" + nameCells[i] + "\n";
    WriteTable("PVPName.txt", text);
  }

  // Every distinct name that 100 draws give.
  std::set<std::string> Draws(int countryId) {
    std::set<std::string> names;
    // A draw does not mark its name as used; otherwise repeated draws would exhaust the country
    // and spill into others. The tests fill UsedNameList themselves.
    for (int i = 0; i < 100; ++i) names.insert(roster.GetRandomNameById(countryId));
    return names;
  }

  PVPInfoModel roster;
};

TEST_F(PVPRosterNames, UnusedNamesOfTheCountryComeFirstButNeverThePlayersName) {
  Countries({"Ann,Bob,Cy", "Dan", ""});
  EXPECT_EQ(Draws(0), (std::set<std::string>{"Bob", "Cy"}));
  roster.UsedNameList = {"Bob"};
  EXPECT_EQ(Draws(0), (std::set<std::string>{"Cy"}));
}

TEST_F(PVPRosterNames, AUsedUpCountryDrawsUnusedNamesOfOtherCountries) {
  Countries({"Ann,Bob", "Dan", "Eve"});
  roster.UsedNameList = {"Bob"};
  // Ann is the player and Bob is used, which leaves country 0 with nothing, so the names of the
  // other countries form the pool.
  EXPECT_EQ(Draws(0), (std::set<std::string>{"Dan", "Eve"}));
  EXPECT_EQ(Draws(2), (std::set<std::string>{"Eve"}));
  EXPECT_EQ(Draws(99), (std::set<std::string>{"Dan", "Eve"})) << "a country id out of the table";
}

TEST_F(PVPRosterNames, OnceEveryNameIsGivenTheCountrysNamesRepeat) {
  Countries({"Ann,Bob", "Dan", ""});
  roster.UsedNameList = {"Bob", "Dan"};
  // Dan is used as well, so the draw returns to the country's own names, still without Ann.
  EXPECT_EQ(Draws(0), (std::set<std::string>{"Bob"}));
  // Country 2 has just an empty cell, so used names from the whole table serve, and the empty one
  // is left out.
  EXPECT_EQ(Draws(2), (std::set<std::string>{"Bob", "Dan"})) << "a country without names";
}

TEST_F(PVPRosterNames, ATableWithoutUsableNamesStillGivesAName) {
  Countries({"Ann", ""});
  const std::string name = roster.GetRandomNameById(1);
  // The table offers nothing but the player's own name and an empty one. The test fixes no
  // particular substitute, just that it is neither of these.
  EXPECT_FALSE(name.empty());
  EXPECT_NE(name, "Ann");
}
