#include <charconv>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/SceneFiles.h"
#include "engine/platform/Application.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/window/DesktopUrlOpener.h"
#include "engine/window/GameWindow.h"

namespace {

struct Options {
  bool headless = false;
  int frames = 0;
  std::optional<std::string> scene;
  std::optional<std::string> screenshot;
};

constexpr const char* kUsage =
    "usage: fps --headless --frames N [--scene NAME]\n"
    "       fps --screenshot FILE --frames N [--scene NAME]\n"
    "       fps [--frames N] [--scene NAME]\n";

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
    } else if (arg == "--screenshot" && hasValue) {
      options.screenshot = argv[++i];
    } else {
      return std::nullopt;
    }
  }
  // A screenshot is of a frame that was drawn, and never of a headless run.
  if (options.screenshot && (options.headless || options.frames < 1)) return std::nullopt;
  return options;
}

void LoadFirstScene(const Options& options) {
  engine::SceneFiles::Install();
  if (options.scene) {
    engine::SceneManager::LoadScene(*options.scene);
  } else {
    engine::SceneManager::LoadScene(0);
  }
}

// Headless runs and screenshots leave the player's save alone; the window plays on it.
void InstallStore(bool throwaway) {
  if (throwaway) {
    engine::KeyValueStore::Install(std::make_shared<engine::MemoryStore>());
  } else {
    engine::KeyValueStore::Install(std::make_shared<engine::SqliteStore>(
        engine::SqliteStore::DefaultPath(engine::Application::productName())));
  }
}

// Components say goodbye to the modules they use while those still exist, not during the
// unordered teardown of static state at exit.
void DestroyAllObjects() {
  engine::ObjectRegistry::DestroyNonPersistent();
  engine::ObjectRegistry::DestroyScene(engine::ObjectRegistry::kPersistentScene);
}

void RunHeadless(const Options& options) {
  InstallStore(true);
  LoadFirstScene(options);
  engine::Runtime::Run(options.frames);
  DestroyAllObjects();
}

void RunWindow(const Options& options) {
  engine::WindowSettings settings;
  settings.hidden = options.screenshot.has_value();
  InstallStore(options.screenshot.has_value());
  engine::Application::SetUrlOpener(engine::DesktopUrlOpener::Open);
  engine::GameWindow window(settings);
  LoadFirstScene(options);
  if (options.screenshot) {
    window.RenderToFile(*options.screenshot, options.frames);
  } else {
    window.Run(options.frames);
  }
  DestroyAllObjects();
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    if (options->headless) {
      RunHeadless(*options);
    } else {
      RunWindow(*options);
    }
  } catch (const std::exception& e) {
    // Any fault, the game's or a library's, ends the run with its message rather than an abort.
    std::fprintf(stderr, "fps: %s\n", e.what());
    return 1;
  } catch (...) {
    std::fputs("fps: stopped by an unknown error\n", stderr);
    return 1;
  }
  return 0;
}
