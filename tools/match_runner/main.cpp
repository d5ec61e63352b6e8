// match-runner: plays one headless match and prints its result as one JSON line.
#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "MatchRunner.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kUsage = "usage: match-runner --mode NAME [--map NAME] [--seed N]\n";

std::optional<MatchRunOptions> Parse(int argc, char** argv) {
  MatchRunOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const std::string_view value = argv[++i];
    if (arg == "--mode") {
      options.mode = value;
    } else if (arg == "--map") {
      options.map = value;
    } else if (arg == "--seed") {
      const auto [end, error] =
          std::from_chars(value.data(), value.data() + value.size(), options.seed);
      if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<MatchRunOptions> options = Parse(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // The result line is the only output; the game's log would drown it.
  engine::Log::SetEnabled(false);
  try {
    const MatchRunResult result = MatchRunner(*options).Run();
    std::puts(result.ToJson().c_str());
    for (const std::string& kill : result.killFeed) std::fprintf(stderr, "kill %s\n", kill.c_str());
    if (result.savedPvpShootDeviation) {
      std::fprintf(stderr, "saved PvpShootDeviation %.6f\n",
                   static_cast<double>(*result.savedPvpShootDeviation));
    }
    return result.result == "none" ? 1 : 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "match-runner: %s\n", e.what());
    return 2;
  } catch (...) {
    std::fputs("match-runner: stopped by an unknown error\n", stderr);
    return 2;
  }
}
