/*
 * Runs the built command-line programs as child processes and checks their exit codes and what
 * they print. Each test goes through the fixture's Run, which sends both output streams to files
 * in the test's temporary folder and hands them back as strings. Wrong arguments are a table of
 * cases sharing one test body; help, a map opened alone and a faulty table folder have tests of
 * their own.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ContentDir.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;

// An exit code of -1 means the command did not end by a normal exit, so it matches none of the
// codes expected here.
struct Outcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The programs are built next to this test program.
class CommandLine : public GameTest {
 protected:
  Outcome Run(const std::string& program, const std::string& args) {
    // The link names the running test binary, so the programs are found whatever the working
    // directory is.
    const fs::path dir = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path out = tempDir() / "out";
    const fs::path err = tempDir() / "err";
    // The shell splits args at spaces, so one string can carry several arguments. The streams go
    // to separate files because tests check which one a message lands on, and the empty input
    // keeps a program from waiting on the terminal. Each run overwrites the files of the one
    // before.
    const std::string command = "SDL_VIDEODRIVER=offscreen " + (dir / program).string() + " " +
                                args + " >" + out.string() + " 2>" + err.string() + " </dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(out), ReadAll(err)};
  }
};

// An empty list in said still leaves the exit code and the usage text checked, as in the "--bogus"
// case.
struct ArgumentCase {
  const char* program;
  const char* args;
  std::vector<const char*> said;  // every one of these on standard error
};

class WrongArguments : public CommandLine, public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(WrongArguments, NameTheArgumentAndTheValueAndExitWithTwo) {
  const Outcome run = Run(GetParam().program, GetParam().args);
  EXPECT_EQ(run.exitCode, 2) << run.err;
  for (const char* text : GetParam().said)
    EXPECT_NE(run.err.find(text), std::string::npos) << "missing: " << text << "\n" << run.err;
  EXPECT_NE(run.err.find("usage:"), std::string::npos) << run.err;
}

// Cases are named by position, Case0 being "--frames many", because test names cannot hold the
// spaces and dashes of the arguments; a case inserted in the middle renumbers those after it. The
// seed 4294967296 is 2^32, one more than 32 unsigned bits can hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrongArguments,
    ::testing::Values(
        ArgumentCase{"fps", "--headless --frames many", {"--frames", "\"many\""}},
        ArgumentCase{"fps", "--headless --frames -3", {"--frames", "\"-3\""}},
        ArgumentCase{"fps", "--headless --frames 99999999999", {"--frames", "\"99999999999\""}},
        ArgumentCase{"fps", "--headless --frames", {"--frames needs a value"}},
        ArgumentCase{"fps", "--fullscreen", {"unknown argument \"--fullscreen\""}},
        ArgumentCase{"fps", "--headless --screenshot a.png --frames 1", {"--screenshot"}},
        ArgumentCase{"fps",
                     "--headless --frames 1 --scene Nowhere",
                     {"--scene \"Nowhere\"", "Boot", "UIScene", "Cargoship"}},
        ArgumentCase{"match-runner", "--mode Sideways", {"--mode \"Sideways\"", "Team, Zombie"}},
        ArgumentCase{"match-runner",
                     "--mode Team --map Nowhere",
                     {"--map \"Nowhere\"", "Cargoship", "Townlet"}},
        ArgumentCase{"match-runner", "--mode Team --seed -1", {"--seed", "\"-1\""}},
        ArgumentCase{"match-runner", "--mode Team --seed 4294967296", {"\"4294967296\""}},
        ArgumentCase{"match-runner", "--mode", {"--mode needs a value"}},
        ArgumentCase{"match-runner", "--mode Team --places 0", {"--places", "\"0\""}},
        ArgumentCase{"match-runner", "--mode Team --places 51", {"--places", "\"51\""}},
        ArgumentCase{"match-runner", "--mode Team --places ten", {"--places", "\"ten\""}},
        ArgumentCase{"match-runner", "--mode Team --revive maybe", {"--revive", "\"maybe\""}},
        ArgumentCase{"match-runner", "--mode Team --revive", {"--revive needs a value"}},
        ArgumentCase{"table-check", "--bogus", {}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(CommandLine, HelpGoesToStandardOutputAndSucceeds) {
  for (const char* program : {"fps", "match-runner", "table-check"}) {
    const Outcome run = Run(program, "--help");
    EXPECT_EQ(run.exitCode, 0) << program;
    EXPECT_NE(run.out.find("usage:"), std::string::npos) << program;
    EXPECT_EQ(run.err, "") << program;
  }
}

// Looking at a map without a match is a normal use; nothing it logs should read as a failure.
TEST_F(CommandLine, AMapOpenedAloneLogsNoError) {
  const Outcome run = Run("fps", "--headless --frames 30 --scene Cargoship");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err.find("Error"), std::string::npos) << run.err;
}

TEST_F(CommandLine, TableCheckFailsOnAFaultyFolderAndListsEachFinding) {
  // The faults go into a copy, so the shipped tables stay as they are. Since "Bad" already exists,
  // the contents of "Datas" land directly in it.
  fs::create_directories(tempDir() / "Bad");
  fs::copy(fs::path(FPS_CONTENT_DIR) / "Datas", tempDir() / "Bad", fs::copy_options::recursive);
  // Opening the stream empties the copied table first, and the temporary closes at the end of the
  // statement, so the text is on disk before the program runs.
  std::ofstream(tempDir() / "Bad" / "ZombieMap.txt") << "[0]\nMapId=5\nMapName=A\n"
                                                     << "MapUnlockLevel=NaN\n";
  std::ofstream(tempDir() / "Bad" / "Lottery.txt") << "";
  const Outcome run = Run("table-check", (tempDir() / "Bad").string());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("ZombieMap.txt row \"0\" column MapId"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("column MapUnlockLevel"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Lottery.txt has no rows"), std::string::npos) << run.err;
  // The three are MapId, MapUnlockLevel and the empty Lottery table. One more finding in the
  // copied tables would make it 4 and fail here. The findings themselves go to standard error, the
  // total to standard output.
  EXPECT_NE(run.out.find("3 finding(s)"), std::string::npos) << run.out;
}

}  // namespace
