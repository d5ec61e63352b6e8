// match-runner: plays one headless match and prints its result as one JSON line.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "MatchRunner.h"
#include "MatchWindow.h"
#include "data/tables/LevelDataData.h"
#include "data/tables/PVPMapData.h"
#include "data/tables/VORXMapData.h"
#include "data/tables/ZombieMapData.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"

namespace {

// Goes to stdout when help is asked for, and to stderr after the message of a UsageError.
constexpr const char* kUsage =
    "usage: match-runner --mode NAME [--map NAME] [--seed N] [--places N] [--revive ANSWER]\n"
    "                    [--window|--manual]\n"
    "       match-runner --mode PVE --level N [--seed N] [--revive ANSWER] [--pilot PLAN]\n"
    "       match-runner --mode MountainSnipe --chapter N --level N [--seed N] [--revive ANSWER]\n"
    "                    [--pilot PLAN]\n"
    "       match-runner --help\n"
    "  --mode NAME  Team, Zombie, Knife, Sniper, Personal, Annihilate, BattleGrounds, PVE or\n"
    "               MountainSnipe\n"
    "  --map NAME   a team map of Datas/PVPMap.txt (default: the first), for Zombie a map\n"
    "               of Datas/ZombieMap.txt (default: Random, which draws one), for\n"
    "               BattleGrounds a map of Datas/VORXMap.txt (default: the first)\n"
    "  --seed N     the run's random seed, 0 to 4294967295 (default 1)\n"
    "  --places N   places a side, the player's included, 1 to 50 (default 5)\n"
    "  --revive ANSWER  take, retry or refuse the revive offer (default take); take watches the\n"
    "               ad and continues once and refuses any later offer of the match; retry\n"
    "               does the same after a first ad that fails\n"
    "  --window     show the match in a window as it plays\n"
    "  --manual     a person plays it in the window: the mouse and keys are the fingers\n";

// Past this many a side the spawn points stack bots on one another.
constexpr int kMaxPlaces = 50;

// The modes the runner can play.
const std::vector<std::string> kModes = {"Team",   "Zombie",        "Knife",
                                         "Sniper", "Personal",      "Annihilate",
                                         "PVE",    "MountainSnipe", "BattleGrounds"};
// The most --max-seconds accepts, 24 hours; a float holds every whole number up to it exactly, so
// the conversion in Parse loses nothing.
constexpr int kMaxSeconds = 86400;

// A fault in the arguments, said the way the user typed them.
struct UsageError {
  // Carries neither the program's name nor a closing newline, as main adds both. The struct does
  // not derive from std::exception, so main needs a separate catch for it.
  std::string message;
};

// The separator goes in only once there is text before it, so "Team" and "PVE" give "Team, PVE"
// and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// Rows are looked up by their number written as text, from "0" to the row count less one, so the
// names come out in table order.
std::vector<std::string> TeamMaps() {
  const PVPMapData table;
  std::vector<std::string> names;
  for (int row = 0; row < table.GetDataNum(); ++row)
    names.push_back(table.GetMapName(std::to_string(row)));
  return names;
}

std::vector<std::string> RoyaleMaps() {
  const VORXMapData table;
  std::vector<std::string> names;
  for (int row = 0; row < table.GetDataNum(); ++row)
    names.push_back(table.GetMapName(std::to_string(row)));
  return names;
}

std::vector<std::string> ZombieMaps() {
  const ZombieMapData table;
  std::vector<std::string> names;
  for (int row = 0; row < table.GetDataNum(); ++row)
    names.push_back(table.GetMapName(std::to_string(row)));
  return names;
}

// On failure `number` keeps its old value. The result says whether the text parsed, so callers can
// chain a range check after it with || and never test a number that was not read.
template <class Number>
bool ParseWhole(std::string_view text, Number& number) {
  const std::optional<Number> parsed = engine::TextFormat::ParseWhole<Number>(text);
  if (parsed) number = *parsed;
  return parsed.has_value();
}

// Matches the whole name with its case: "Team" passes, while "team" throws with the list of valid
// names.
void CheckChoice(std::string_view arg, const std::string& value,
                 const std::vector<std::string>& valid) {
  if (std::find(valid.begin(), valid.end(), value) != valid.end()) return;
  throw UsageError{std::string(arg) + " \"" + value + "\" is unknown; valid: " + Joined(valid)};
}

struct Arguments {
  MatchRunOptions options;
  bool window = false;
};

// Empty when the user asked for help.
std::optional<Arguments> Parse(int argc, char** argv) {
  // Options that are not given keep the defaults MatchRunOptions sets; the loop only overwrites
  // those it meets.
  Arguments parsed;
  MatchRunOptions& options = parsed.options;
  // Kept apart from options.level because the default depends on the mode, which may come later on
  // the command line, and because a level given as 0 must differ from none given.
  std::optional<int> level;
  bool chapterGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Help ends parsing at once, so nothing after it is checked; a fault in an earlier argument
    // has already thrown.
    if (arg == "--help" || arg == "-h") return std::nullopt;
    if (arg == "--window" || arg == "--manual") {
      // The || keeps manual play on when --window follows --manual. Either flag opens the window.
      options.manual = options.manual || arg == "--manual";
      parsed.window = true;
      continue;
    }
    // The arguments that take a value. The name is checked before the value, so a mistyped last
    // argument is reported as unknown rather than as lacking a value. A name added here needs its
    // own branch below, since the final branch treats whatever is left as --places.
    static const std::vector<std::string_view> kArguments = {
        "--mode",  "--map",     "--seed",  "--places",     "--revive",
        "--level", "--chapter", "--pilot", "--max-seconds"};
    if (std::find(kArguments.begin(), kArguments.end(), arg) == kArguments.end()) {
      throw UsageError{"unknown argument \"" + std::string(arg) + "\""};
    }
    if (i + 1 >= argc) throw UsageError{std::string(arg) + " needs a value"};
    // Takes the next argument whatever it looks like, and moves i past it so that the loop does
    // not read it as a name: "--map --seed" asks for a map called "--seed".
    const std::string_view value = argv[++i];
    if (arg == "--mode") {
      options.mode = value;
    } else if (arg == "--map") {
      options.map = value;
    } else if (arg == "--revive") {
      const auto choice = ReviveAnswer::ParseChoice(value);
      if (!choice) {
        throw UsageError{"--revive needs take, retry or refuse, got \"" + std::string(value) +
                         "\""};
      }
      options.revive = *choice;
    } else if (arg == "--level") {
      int number = 0;
      // Only the sign is checked here; the upper limit for PVE waits until the mode is known.
      if (!ParseWhole(value, number) || number < 0) {
        throw UsageError{"--level needs a whole number from 0, got \"" + std::string(value) + "\""};
      }
      level = number;
    } else if (arg == "--chapter") {
      if (!ParseWhole(value, options.chapter) || options.chapter < 0) {
        throw UsageError{"--chapter needs a whole number from 0, got \"" + std::string(value) +
                         "\""};
      }
      chapterGiven = true;
    } else if (arg == "--pilot") {
      if (value != "fight" && value != "stand") {
        throw UsageError{"--pilot needs fight or stand, got \"" + std::string(value) + "\""};
      }
      options.standStill = value == "stand";
    } else if (arg == "--max-seconds") {
      int seconds = 0;
      if (!ParseWhole(value, seconds) || seconds < 1 || seconds > kMaxSeconds) {
        throw UsageError{"--max-seconds needs a whole number from 1 to " +
                         std::to_string(kMaxSeconds) + ", got \"" + std::string(value) + "\""};
      }
      options.maxSeconds = static_cast<float>(seconds);
    } else if (arg == "--seed") {
      if (!ParseWhole(value, options.seed)) {
        throw UsageError{"--seed needs a whole number from 0 to 4294967295, got \"" +
                         std::string(value) + "\""};
      }
    } else if (!ParseWhole(value, options.places) || options.places < 1 ||
               options.places > kMaxPlaces) {
      throw UsageError{"--places needs a whole number from 1 to " + std::to_string(kMaxPlaces) +
                       ", got \"" + std::string(value) + "\""};
    }
  }
  // Checks that involve more than one option run after the loop, so the order of the arguments
  // does not matter.
  CheckChoice("--mode", options.mode, kModes);
  const bool levelMode = options.mode == "PVE" || options.mode == "MountainSnipe";
  if (levelMode && !options.map.empty()) {
    throw UsageError{"--map is not for " + options.mode + ": the level names its map"};
  }
  if (!levelMode && (level || chapterGiven)) {
    throw UsageError{"--level and --chapter are for PVE and MountainSnipe only"};
  }
  if (options.mode == "PVE" && chapterGiven) throw UsageError{"--chapter is for MountainSnipe"};
  // Without --level, PVE starts at 1 and the other modes get 0. An explicit 0 for PVE is not
  // replaced, and fails the range check below.
  options.level = level.value_or(options.mode == "PVE" ? 1 : 0);
  const int levels = LevelDataData().GetDataNum();
  if (options.mode == "PVE" && (options.level < 1 || options.level > levels)) {
    throw UsageError{"no PVE level " + std::to_string(options.level) + "; the levels are 1 to " +
                     std::to_string(levels)};
  }
  // An empty map name skips the check. Otherwise only the table of the chosen mode is read, so a
  // Zombie map is refused for Team unless the team table lists the same name.
  if (!options.map.empty()) {
    CheckChoice("--map", options.map,
                options.mode == "Zombie"          ? ZombieMaps()
                : options.mode == "BattleGrounds" ? RoyaleMaps()
                                                  : TeamMaps());
  }
  return parsed;
}

}  // namespace

// Exits with 0 for help or a match that has a result, 1 for a match whose result is "none", and 2
// for bad arguments or an exception.
int main(int argc, char** argv) {
  // The result line is the only output; the game's log would drown it.
  engine::Log::SetEnabled(false);
  // Parsing sits inside the try as well, since it reports bad arguments by throwing.
  try {
    std::optional<Arguments> arguments = Parse(argc, argv);
    if (!arguments) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    // Declared out here so that the window, when there is one, exists before the match starts and
    // lives until after the result is printed.
    std::unique_ptr<MatchWindow> window;
    if (arguments->window) window = std::make_unique<MatchWindow>(arguments->options);
    const MatchRunResult result = MatchRunner(arguments->options).Run();
    // Standard output gets just this JSON line, so a script can parse it whole; the kills and the
    // saved value go to stderr.
    std::puts(result.ToJson().c_str());
    for (const std::string& kill : result.killFeed) std::fprintf(stderr, "kill %s\n", kill.c_str());
    // Printed only when the run has a value to report; the cast spells out the promotion to double
    // that a variadic call makes of a float.
    if (result.savedPvpShootDeviation) {
      std::fprintf(stderr, "saved PvpShootDeviation %.6f\n",
                   static_cast<double>(*result.savedPvpShootDeviation));
    }
    return result.result == "none" ? 1 : 0;
  } catch (const UsageError& e) {
    std::fprintf(stderr, "match-runner: %s\n%s", e.message.c_str(), kUsage);
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "match-runner: %s\n", e.what());
    return 2;
  } catch (...) {
    // Catches whatever is not a std::exception, so that even then the process ends with a message
    // and exit code 2 instead of terminating.
    std::fputs("match-runner: stopped by an unknown error\n", stderr);
    return 2;
  }
}
