// long-play: plays matches of every mode one after another on one save file, with the menu's
// economy between them, checking the profile's bounds and the resident memory after each.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "EconomyCheck.h"
#include "LongPlayMatch.h"
#include "SaveRunArguments.h"
#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "profile/GameMode.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"

namespace {

constexpr const char* kUsage =
    "usage: long-play --save FILE [--matches N] [--from N]\n"
    "  --save FILE   the save file to play on, created when missing; what was unlocked is\n"
    "                remembered in FILE.unlocks\n"
    "  --matches N   how many matches to play (default 100)\n"
    "  --from N      the number of matches already played on this save (default 0): it picks\n"
    "                the modes, maps, seeds and days where the last run stopped\n"
    "Between matches the menu's pages are played by taps, with tries they must refuse; a\n"
    "quarter of the rewarded ads they and the revive offers ask for fail.\n"
    "Exits 1 when a bound of the economy breaks, a page lets through what it must refuse or\n"
    "pays for a failed ad, a failed ad revives, or\n"
    "the resident memory after the last match\n"
    "is above 110 % of that after this run's tenth.\n";

// Every mode, in the order they come round.
constexpr GameMode kModes[] = {
    GameMode::Team,          GameMode::Knife,      GameMode::Sniper,
    GameMode::Personal,      GameMode::Annihilate, GameMode::Zombie,
    GameMode::BattleGrounds, GameMode::PVE,        GameMode::MountainSnipe};
constexpr int kBaselineMatch = 10;
constexpr double kMemoryAllowance = 1.10;
// Far more than a day of play; the match index stays a whole number.
constexpr std::uint32_t kMostMatches = 1000000;

long ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // The match lines are the output; the game's log would drown them.
  engine::Log::SetEnabled(false);
  try {
    const SaveRunArguments options(argc, argv,
                                   {{"--matches", 100, kMostMatches}, {"--from", 0, kMostMatches}});
    const int matches = static_cast<int>(options.Get("--matches"));
    const int from = static_cast<int>(options.Get("--from"));
    const auto save = std::make_shared<engine::SqliteStore>(options.save());
    if (!save->persistent()) {
      std::fprintf(stderr, "long-play: %s cannot be written\n", options.save().c_str());
      return 1;
    }
    EconomyCheck economy(options.save() + ".unlocks");
    int broken = 0;
    int unsettled = 0;
    long baselineKb = 0;
    long lastKb = 0;
    for (int played = 1; played <= matches; ++played) {
      const int index = from + played - 1;
      const GameMode mode = kModes[index % std::size(kModes)];
      std::vector<std::string> faults;
      int coins = 0;
      const LongPlayMatch::Outcome outcome =
          LongPlayMatch(save, index).Play(mode, [&economy, &faults, &coins] {
            faults = economy.Check();
            coins = QM01::PlayerModelProxy::Instance().PlayerModel().CurCoin();
          });
      // A page or an offer that let through what it must refuse breaks the economy as much as a
      // bound does.
      faults.insert(faults.end(), outcome.faults.begin(), outcome.faults.end());
      lastKb = ResidentKilobytes();
      if (played == kBaselineMatch) baselineKb = lastKb;
      broken += static_cast<int>(faults.size());
      if (outcome.result == "none") ++unsettled;
      std::printf(
          "match %d %s %s %s coins_won=%d coins=%d menu=%s revive_ads_failed=%d rss_kb=%ld "
          "economy=%s\n",
          index + 1, outcome.mode.c_str(), outcome.map.c_str(), outcome.result.c_str(),
          outcome.coinsWon, coins, outcome.menu.empty() ? "-" : outcome.menu.c_str(),
          outcome.reviveAdsFailed, lastKb, faults.empty() ? "ok" : "BROKEN");
      for (const std::string& fault : faults) std::printf("  broken: %s\n", fault.c_str());
      std::fflush(stdout);
    }
    const bool memoryGrew = baselineKb > 0 && matches > kBaselineMatch &&
                            static_cast<double>(lastKb) > kMemoryAllowance * baselineKb;
    std::printf(
        "played %d matches from %d: %d unsettled, %d broken bounds, rss_kb %ld after "
        "this run's match %d, %ld after its last%s\n",
        matches, from + 1, unsettled, broken, baselineKb, kBaselineMatch, lastKb,
        memoryGrew ? " (above 110 %)" : "");
    // A match that never reached its result paid nothing, so its economy check proved nothing.
    return broken > 0 || unsettled > 0 || memoryGrew ? 1 : 0;
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "long-play: %s\n%s", e.what(), kUsage);
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "long-play: %s\n", e.what());
    return 1;
  }
}
