#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;

fs::path BuiltRunner() { return fs::read_symlink("/proc/self/exe").parent_path() / "match-runner"; }

struct LevelRun {
  int exitCode = -1;
  nlohmann::json result;
};

LevelRun Play(const fs::path& runner, const std::string& args, const fs::path& out) {
  const std::string command = runner.string() + " " + args + " >" + out.string() + " 2>/dev/null";
  const int status = std::system(command.c_str());
  LevelRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream file(out);
  std::string line;
  if (std::getline(file, line)) run.result = nlohmann::json::parse(line, nullptr, false);
  std::cout << args << "\n  " << line << "\n";
  return run;
}

// One PVE level or chapter, named by FPS_LEVEL_ARGS ("--mode PVE --level 31"), played by the
// runner in FPS_SWEEP_RUNNER or the one built here: won by a fighting player twice with the
// same seed and the same result, and lost by a player who stands still, once taking the revive
// offer and once refusing it. CTest sets the variables; disabled in the plain run.
class LevelRuns : public GameTest {};

TEST_F(LevelRuns, DISABLED_WonTwiceAlikeAndLostTakingAndRefusingTheRevive) {
  const char* level = std::getenv("FPS_LEVEL_ARGS");
  ASSERT_TRUE(level && *level) << "set FPS_LEVEL_ARGS";
  const char* given = std::getenv("FPS_SWEEP_RUNNER");
  const fs::path runner = given && *given ? fs::path(given) : BuiltRunner();
  ASSERT_TRUE(fs::exists(runner)) << runner;
  // A seed every level and chapter of the list is won with: the last level is hard enough that
  // some seeds lose it.
  const std::string args = std::string(level) + " --seed 2";

  LevelRun wins[2];
  for (int i = 0; i < 2; ++i) {
    wins[i] = Play(runner, args, tempDir() / ("win" + std::to_string(i)));
    ASSERT_EQ(wins[i].exitCode, 0);
    wins[i].result.erase("frame_ms_median");
    wins[i].result.erase("frame_ms_p99");
  }
  EXPECT_EQ(wins[0].result, wins[1].result) << "the same seed plays the same level";
  const nlohmann::json& won = wins[0].result;
  EXPECT_EQ(won["result"], "win");
  EXPECT_EQ(won["player_kills"], won["kills_needed"]);
  EXPECT_LE(won["head_kills"].get<int>(), won["player_kills"].get<int>());
  EXPECT_GT(won["clearance_seconds"].get<int>(), 0);
  EXPECT_LE(won["clearance_seconds"].get<int>(), 60) << "the clock stops at 0";

  struct Loss {
    const char* answer;
    int offers;
    int taken;
    int deaths;
  };
  for (const Loss& loss : {Loss{"take", 1, 1, 2}, Loss{"refuse", 1, 0, 1}}) {
    const LevelRun run = Play(runner, args + " --pilot stand --revive " + loss.answer,
                              tempDir() / (std::string("lose_") + loss.answer));
    ASSERT_EQ(run.exitCode, 0) << loss.answer;
    const nlohmann::json& lost = run.result;
    EXPECT_EQ(lost["result"], "lose") << loss.answer;
    EXPECT_EQ(lost["revive_offers"], loss.offers) << loss.answer;
    EXPECT_EQ(lost["revives_taken"], loss.taken) << loss.answer;
    EXPECT_EQ(lost["player_deaths"], loss.deaths) << loss.answer;
    EXPECT_LT(lost["player_kills"].get<int>(), lost["kills_needed"].get<int>()) << loss.answer;
  }
}

}  // namespace
