#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/SceneFiles.h"
#include "engine/core/EngineError.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace {

struct Options {
  bool headless = false;
  int frames = 0;
  std::optional<std::string> scene;
};

constexpr const char* kUsage = "usage: fps --headless --frames N [--scene NAME]\n";

std::optional<int> ParseCount(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

// Empty when the arguments make no sense.
std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--frames" && hasValue) {
      const auto frames = ParseCount(argv[++i]);
      if (!frames) return std::nullopt;
      options.frames = *frames;
    } else if (arg == "--scene" && hasValue) {
      options.scene = argv[++i];
    } else {
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (!options->headless) {
    std::fputs("The desktop window comes later; run with --headless --frames N.\n", stderr);
    return 1;
  }
  try {
    engine::SceneFiles::Install();
    if (options->scene) {
      engine::SceneManager::LoadScene(*options->scene);
    } else {
      engine::SceneManager::LoadScene(0);
    }
    engine::Runtime::Run(options->frames);
  } catch (const engine::EngineError& e) {
    std::fprintf(stderr, "fps: %s\n", e.what());
    return 1;
  }
  return 0;
}
