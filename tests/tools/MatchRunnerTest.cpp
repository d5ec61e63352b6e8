#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "data/tables/PVPMapData.h"
#include "data/tables/VORXMapData.h"
#include "data/tables/ZombieMapData.h"
#include "profile/PVPCamp.h"
#include "profile/PVPInfoModel.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;

// One match-runner run: its result line and what it wrote beside it.
struct RunnerOutput {
  int exitCode = -1;
  nlohmann::json result;
  std::vector<std::string> kills;
  bool tuned = false;
  float savedDeviation = 0.0f;
};

// The runner is built next to this test program.
fs::path RunnerPath() { return fs::read_symlink("/proc/self/exe").parent_path() / "match-runner"; }

RunnerOutput PlayMatch(const std::string& mode, const std::string& map, int seed,
                       const fs::path& scratch, const fs::path& runner = RunnerPath(),
                       const std::string& extra = "") {
  RunnerOutput run;
  const fs::path out = scratch / ("out_" + mode + map + std::to_string(seed));
  const fs::path err = scratch / ("err_" + mode + map + std::to_string(seed));
  const std::string command = runner.string() + " --mode " + mode + " --map " + map + " --seed " +
                              std::to_string(seed) + extra + " >" + out.string() + " 2>" +
                              err.string();
  const int status = std::system(command.c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream resultFile(out);
  std::string line;
  if (std::getline(resultFile, line)) run.result = nlohmann::json::parse(line, nullptr, false);
  std::ifstream sideFile(err);
  while (std::getline(sideFile, line)) {
    if (line.rfind("kill ", 0) == 0) run.kills.push_back(line.substr(5));
    if (line.rfind("saved PvpShootDeviation ", 0) == 0) {
      run.tuned = true;
      run.savedDeviation = std::stof(line.substr(24));
    }
  }
  return run;
}

std::vector<std::string> TeamMaps() {
  const PVPMapData table;
  std::vector<std::string> names;
  for (int row = 0; row < table.GetDataNum(); ++row) {
    names.push_back(table.GetMapName(std::to_string(row)));
  }
  return names;
}

class TeamMatchRun : public GameTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(fs::exists(RunnerPath())) << "build the match-runner target first";
  }
};

constexpr int kSeed = 11;
// One minute of play, the 3 s to settlement and the clock's last frames.
constexpr double kMatchSeconds = 60.0 + 3.0 + 0.5;
// A one-minute team match is won early at 15 points.
constexpr int kWinScore = 15;

TEST_P(TeamMatchRun, PlaysToSettlementWithKillsOnBothSidesAndScoresFromTheKillFeed) {
  const RunnerOutput run = PlayMatch("Team", GetParam(), kSeed, tempDir());
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_TRUE(run.result.is_object());
  const nlohmann::json& r = run.result;
  for (const char* key :
       {"mode", "map", "seed", "result", "player_kills", "player_deaths", "player_shots",
        "grenades_thrown", "red_score", "blue_score", "longest_npc_stall_s", "sim_seconds",
        "frames", "frame_ms_median", "frame_ms_p99"}) {
    EXPECT_TRUE(r.contains(key)) << key;
  }
  EXPECT_EQ(r["mode"], "Team");
  EXPECT_EQ(r["map"], GetParam());
  EXPECT_EQ(r["seed"], kSeed);
  EXPECT_LE(r["sim_seconds"].get<double>(), kMatchSeconds);
  EXPECT_GT(r["frames"].get<int>(), 0);

  const int red = r["red_score"];
  const int blue = r["blue_score"];
  EXPECT_GT(red, 0);
  EXPECT_GT(blue, 0);
  EXPECT_EQ(red + blue, static_cast<int>(run.kills.size())) << "one point per kill";
  const std::string player = QM01::PlayerModelProxy::Instance().PlayerModel().CurName();
  int playerKills = 0, playerDeaths = 0;
  for (const std::string& kill : run.kills) {
    if (kill.rfind(player + " -> ", 0) == 0) ++playerKills;
    if (kill.size() > player.size() &&
        kill.substr(kill.size() - player.size() - 4) == " -> " + player) {
      ++playerDeaths;
    }
  }
  EXPECT_EQ(r["player_kills"], playerKills);
  EXPECT_EQ(r["player_deaths"], playerDeaths);

  // The runner plays the camp a new profile starts with.
  const bool blueSide = QM01::PVPInfoModel::CurPvpCamp() == PVPCamp::BLUE;
  const int own = blueSide ? blue : red;
  const int other = blueSide ? red : blue;
  EXPECT_EQ(r["result"], own >= other ? "win" : "lose") << "a tie is a win";
  // A loss by more than two at the clock leaves the bots' aim alone.
  const bool clockOut = std::max(red, blue) < kWinScore;
  const bool tunes = own >= other || !clockOut || other - own <= 2;
  ASSERT_EQ(run.tuned, tunes) << "the bots' aim is tuned after the match";
  if (!tunes) return;
  EXPECT_GE(run.savedDeviation, 0.05f);
  EXPECT_LE(run.savedDeviation, 5.0f);
  if (own > other) {
    EXPECT_LT(run.savedDeviation, 0.8f) << "a clear win makes the bots deadlier";
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, TeamMatchRun, ::testing::ValuesIn(TeamMaps()),
                         [](const auto& info) { return info.param; });

// The camp modes beside Team, and free-for-all, on every team map.
struct ModeOnMap {
  std::string mode;
  std::string map;
};

std::vector<ModeOnMap> OtherModesOnEveryMap() {
  std::vector<ModeOnMap> runs;
  for (const char* mode : {"Knife", "Sniper", "Personal", "Annihilate"}) {
    for (const std::string& map : TeamMaps()) runs.push_back({mode, map});
  }
  return runs;
}

class ModeMatchRun : public GameTest, public ::testing::WithParamInterface<ModeOnMap> {};

TEST_P(ModeMatchRun, PlaysToSettlementWithKillsByThePlayerAndTheBots) {
  ASSERT_TRUE(fs::exists(RunnerPath()));
  const ModeOnMap& c = GetParam();
  const RunnerOutput run = PlayMatch(c.mode, c.map, kSeed, tempDir());
  ASSERT_EQ(run.exitCode, 0) << "settled";
  const nlohmann::json& r = run.result;
  EXPECT_EQ(r["mode"], c.mode);
  EXPECT_EQ(r["map"], c.map);
  const std::string player = QM01::PlayerModelProxy::Instance().PlayerModel().CurName();
  std::map<std::string, int> killsBy;
  for (const std::string& kill : run.kills) ++killsBy[kill.substr(0, kill.find(" -> "))];
  int botKills = 0, bestBot = 0;
  for (const auto& [killer, kills] : killsBy) {
    if (killer == player) continue;
    botKills += kills;
    bestBot = std::max(bestBot, kills);
  }
  EXPECT_GT(r["player_kills"].get<int>(), 0);
  EXPECT_EQ(r["player_kills"], killsBy[player]);
  EXPECT_GT(botKills, 0);
  EXPECT_GT(r["player_shots"].get<int>(), 0);
  EXPECT_EQ(r["npc_hits_through_scenery"], 0);
  EXPECT_LE(r["longest_npc_stall_s"].get<double>(), 5.0);
  const int red = r["red_score"];
  const int blue = r["blue_score"];
  if (c.mode == "Personal") {
    // No score ends a free-for-all: the clock does, as a win.
    EXPECT_EQ(r["result"], "win");
    EXPECT_GE(r["sim_seconds"].get<double>(), 60.0);
    EXPECT_EQ(red, killsBy[player]) << "the player's kills";
    EXPECT_EQ(blue, bestBot) << "the best bot's kills";
    return;
  }
  EXPECT_EQ(red + blue, static_cast<int>(run.kills.size())) << "one point per kill";
  const bool blueSide = QM01::PVPInfoModel::CurPvpCamp() == PVPCamp::BLUE;
  const int own = blueSide ? blue : red;
  const int other = blueSide ? red : blue;
  EXPECT_EQ(r["result"], own >= other ? "win" : "lose");
  EXPECT_LE(std::max(red, blue), kWinScore);
}

INSTANTIATE_TEST_SUITE_P(Maps, ModeMatchRun, ::testing::ValuesIn(OtherModesOnEveryMap()),
                         [](const auto& info) { return info.param.mode + info.param.map; });

class MatchRunnerRepeat : public GameTest {};

// Plays one seeded match twice and expects the same result line (but for the frame timings) and
// the same kill feed.
// The first of the two runs.
RunnerOutput ExpectTheSameMatchTwice(const std::string& mode, const std::string& map,
                                     const fs::path& scratch, const fs::path& runner) {
  fs::create_directories(scratch / "a");
  fs::create_directories(scratch / "b");
  RunnerOutput first = PlayMatch(mode, map, 5, scratch / "a", runner);
  RunnerOutput second = PlayMatch(mode, map, 5, scratch / "b", runner);
  const std::string where = mode + " " + map;
  EXPECT_EQ(first.exitCode, 0) << where;
  EXPECT_EQ(second.exitCode, 0) << where;
  for (RunnerOutput* run : {&first, &second}) {
    run->result.erase("frame_ms_median");
    run->result.erase("frame_ms_p99");
  }
  EXPECT_EQ(first.result, second.result) << where;
  EXPECT_EQ(first.kills, second.kills) << where;
  return first;
}

// The player jumps off the plane and the match ends by its rules: a win places the player first,
// a loss where the survivors' count stood.
void ExpectABattleRoyaleResult(const nlohmann::json& r, const std::string& map) {
  ASSERT_TRUE(r.contains("survivors_left")) << map;
  EXPECT_TRUE(r["player_jumped"].get<bool>()) << map;
  const int survivors = r["survivors_left"];
  EXPECT_GE(survivors, 1) << map;
  EXPECT_LT(survivors, 50) << map << ": somebody dies in every match";
  const std::string result = r["result"];
  ASSERT_TRUE(result == "win" || result == "lose") << map;
  EXPECT_EQ(r["player_rank"].get<int>(), result == "win" ? 1 : survivors) << map;
}

class SeededRepeat : public GameTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(SeededRepeat, TheSameSeedPlaysTheSameMatch) {
  ASSERT_TRUE(fs::exists(RunnerPath()));
  ExpectTheSameMatchTwice(GetParam(), "Cargoship", tempDir(), RunnerPath());
}

// Every map of one mode, on a release runner as the seed sweep is (the sanitizer build plays too
// slowly for it); CTest sets the mode and the runner.
TEST_F(MatchRunnerRepeat, DISABLED_TheSameSeedPlaysTheSameMatchOnEveryMap) {
  const char* modeName = std::getenv("FPS_SWEEP_MODE");
  ASSERT_TRUE(modeName) << "set FPS_SWEEP_MODE";
  const std::string mode = modeName;
  const char* given = std::getenv("FPS_SWEEP_RUNNER");
  const fs::path runner = given && *given ? fs::path(given) : RunnerPath();
  ASSERT_TRUE(fs::exists(runner)) << runner;
  std::vector<std::string> maps = TeamMaps();
  if (mode == "Zombie") {
    const ZombieMapData table;
    maps.clear();
    // The first row is "Random", which draws one of the others.
    for (int row = 1; row < table.GetDataNum(); ++row)
      maps.push_back(table.GetMapName(std::to_string(row)));
  }
  if (mode == "BattleGrounds") {
    const VORXMapData table;
    maps.clear();
    for (int row = 0; row < table.GetDataNum(); ++row)
      maps.push_back(table.GetMapName(std::to_string(row)));
  }
  for (const std::string& map : maps) {
    const RunnerOutput run = ExpectTheSameMatchTwice(mode, map, tempDir() / map, runner);
    if (mode == "BattleGrounds") ExpectABattleRoyaleResult(run.result, map);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, SeededRepeat,
                         ::testing::Values("Team", "Knife", "Sniper", "Personal", "Annihilate"),
                         [](const auto& info) { return info.param; });

TEST_F(MatchRunnerRepeat, RefusesArgumentsItCannotPlay) {
  ASSERT_TRUE(fs::exists(RunnerPath()));
  struct Case {
    const char* args;
    int exitCode;
  };
  for (const Case& c :
       {Case{"--mode Team --map Nowhere", 2}, Case{"--mode Sideways", 2},
        Case{"--mode Zombie --map Nowhere", 2}, Case{"--mode Zombie --map Cargoship", 2},
        Case{"--mode Knife --map Arena", 2}, Case{"--mode BattleGrounds --map Cargoship", 2},
        Case{"--mode PVE --level 0", 2}, Case{"--mode Team --seed x", 2}, Case{"--mode", 2}}) {
    const std::string command = RunnerPath().string() + " " + c.args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.exitCode) << c.args;
  }
}

struct ZombieRun {
  const char* map;
  int seed;
};

class ZombieMatchRun : public GameTest, public ::testing::WithParamInterface<ZombieRun> {};

// The humans are the blue counter and everyone else is a zombie: the match is lost the moment no
// human is left, and won at the clock while any is.
TEST_P(ZombieMatchRun, PlaysToItsEndTheSameWayTwice) {
  ASSERT_TRUE(fs::exists(RunnerPath()));
  fs::create_directories(tempDir() / "a");
  fs::create_directories(tempDir() / "b");
  RunnerOutput first = PlayMatch("Zombie", GetParam().map, GetParam().seed, tempDir() / "a");
  RunnerOutput second = PlayMatch("Zombie", GetParam().map, GetParam().seed, tempDir() / "b");
  ASSERT_EQ(first.exitCode, 0);
  ASSERT_EQ(second.exitCode, 0);
  const nlohmann::json& r = first.result;
  EXPECT_EQ(r["mode"], "Zombie");
  EXPECT_EQ(r["map"], GetParam().map);
  const int zombies = r["red_score"];
  const int humans = r["blue_score"];
  EXPECT_EQ(zombies + humans, 10) << "the player and nine bots";
  EXPECT_GE(zombies, 2) << "two bots turn when the countdown ends";
  const double seconds = r["sim_seconds"];
  if (humans == 0) {
    EXPECT_EQ(r["result"], "lose");
    EXPECT_LT(seconds, kMatchSeconds) << "lost no later than a full match";
  } else {
    EXPECT_EQ(r["result"], "win");
    EXPECT_GE(seconds, 60.0) << "won at the clock";
  }
  for (RunnerOutput* run : {&first, &second}) {
    run->result.erase("frame_ms_median");
    run->result.erase("frame_ms_p99");
  }
  EXPECT_EQ(first.result, second.result);
  EXPECT_EQ(first.kills, second.kills);
}

INSTANTIATE_TEST_SUITE_P(Maps, ZombieMatchRun,
                         ::testing::Values(ZombieRun{"Arena", 5}, ZombieRun{"WalledTrap", 1},
                                           ZombieRun{"Industry", 2}),
                         [](const auto& info) { return std::string(info.param.map); });

// Another camp size comes through the same set-up command: every place a side is played.
TEST_F(MatchRunnerRepeat, PlacesSetTheCampSize) {
  ASSERT_TRUE(fs::exists(RunnerPath()));
  const RunnerOutput run = PlayMatch("Zombie", "Arena", 5, tempDir(), RunnerPath(), " --places 3");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.result["places"], 3);
  EXPECT_EQ(run.result["red_score"].get<int>() + run.result["blue_score"].get<int>(), 6)
      << "the player and five bots";
}

// The zombie page's "Random" draws another map of the zombie list for every match.
TEST_F(MatchRunnerRepeat, ARandomZombieMatchPlaysOnADrawnZombieMap) {
  ASSERT_TRUE(fs::exists(RunnerPath()));
  const std::set<std::string> maps = {"Arena", "WalledTrap", "Industry"};
  for (int seed : {3, 4}) {
    const RunnerOutput run = PlayMatch("Zombie", "Random", seed, tempDir());
    ASSERT_EQ(run.exitCode, 0) << seed;
    EXPECT_EQ(maps.count(run.result["map"].get<std::string>()), 1u) << run.result["map"];
  }
}

// The seed sweep: twenty seeded matches of one mode on one map, each CTest entry naming its pair
// in FPS_SWEEP_MODE and FPS_SWEEP_MAP (and a release build's runner in FPS_SWEEP_RUNNER, the
// sanitizer build's being too slow). Disabled in the plain run of this program.
class SeedSweep : public GameTest {};

TEST_F(SeedSweep, DISABLED_EverySeedPlaysAsAPersonWouldAndNoBotFreezesOrShootsThroughWalls) {
  const char* modeName = std::getenv("FPS_SWEEP_MODE");
  const char* mapName = std::getenv("FPS_SWEEP_MAP");
  ASSERT_TRUE(modeName && mapName) << "set FPS_SWEEP_MODE and FPS_SWEEP_MAP";
  const std::string mode = modeName;
  const char* given = std::getenv("FPS_SWEEP_RUNNER");
  const fs::path runner = given && *given ? fs::path(given) : RunnerPath();
  ASSERT_TRUE(fs::exists(runner)) << runner;
  int grenades = 0;
  for (int seed = 1; seed <= 20; ++seed) {
    const RunnerOutput run = PlayMatch(mode, mapName, seed, tempDir(), runner);
    const std::string where = mode + " " + mapName + " seed " + std::to_string(seed);
    ASSERT_EQ(run.exitCode, 0) << where;
    const nlohmann::json& r = run.result;
    EXPECT_LE(r["longest_npc_stall_s"].get<double>(), 5.0) << where;
    EXPECT_EQ(r["npc_hits_through_scenery"], 0) << where;
    EXPECT_EQ(r["player_could_fire"], true) << where;
    EXPECT_GT(r["player_shots"].get<int>(), 0) << where;
    grenades += r["grenades_thrown"].get<int>();
    if (mode == "Zombie") continue;
    EXPECT_GT(r["player_kills"].get<int>(), 0) << where;
    if (mode != "Team") continue;
    EXPECT_GT(r["grenades_thrown"].get<int>(), 0) << where;
  }
  // A zombie match can end with the player bitten before any zombie came into throwing range.
  EXPECT_GT(grenades, 0);
}

}  // namespace
