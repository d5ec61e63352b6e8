/*
 * Runs the game from the command line: in a window, headless, or to write one screenshot. main
 * reads and checks the arguments before anything starts, registers the ad layer, then hands over
 * to RunHeadless or RunWindow. Both install the store, load the first scene, play the frames and
 * destroy the objects, in that order. Faults reach main as exceptions and become the exit code: 2
 * for wrong arguments, 1 for others.
 */
#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/boot/GameBoot.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/TextFormat.h"
#include "engine/platform/Application.h"
#include "engine/scene/Runtime.h"
#include "engine/store/SqliteStore.h"
#include "engine/window/DesktopUrlOpener.h"
#include "engine/window/GameWindow.h"

namespace {

// Once Parse has returned, frames is not negative, and a screenshot comes with at least one frame
// and without headless.
struct Options {
  bool headless = false;
  int frames = 0;
  std::optional<std::string> scene;
  std::optional<std::string> screenshot;
  bool help = false;
};

constexpr const char* kUsage =
    "usage: fps --headless --frames N [--scene NAME]\n"
    "       fps --screenshot FILE --frames N [--scene NAME]\n"
    "       fps [--frames N] [--scene NAME]\n"
    "       fps --help\n"
    "  --headless         run without a window, on a throwaway save\n"
    "  --frames N         stop after N frames; in the window 0, the default, runs until it closes\n"
    "  --scene NAME       start in this scene of content/Scenes/build.json instead of the first\n"
    "  --screenshot FILE  draw N frames in a hidden window and write the last one as PNG\n";

// A fault in the arguments, said the way the user typed them.
struct UsageError {
  std::string message;
};

int ParseCount(std::string_view arg, std::string_view text) {
  const std::optional<int> value = engine::TextFormat::ParseWhole<int>(text);
  // Text that is no whole number and a number below zero share one message: "abc" and "-1" both
  // fail, "0" passes.
  if (!value || *value < 0) {
    throw UsageError{std::string(arg) + " needs a whole number from 0 to 2147483647, got \"" +
                     std::string(text) + "\""};
  }
  return *value;
}

Options Parse(int argc, char** argv) {
  Options options;
  // argv[0] is the program's own name. An option given twice keeps its last value.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--headless") {
      options.headless = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      continue;
    }
    if (arg != "--frames" && arg != "--scene" && arg != "--screenshot") {
      throw UsageError{"unknown argument \"" + std::string(arg) + "\""};
    }
    // Tested after the name, so an unknown word at the end is reported as unknown, not as lacking
    // a value.
    if (i + 1 >= argc) throw UsageError{std::string(arg) + " needs a value"};
    // Moving i on uses up the value, so it is not read as an option: "--scene --help" asks for a
    // scene named --help.
    const std::string_view value = argv[++i];
    if (arg == "--frames") {
      options.frames = ParseCount(arg, value);
    } else if (arg == "--scene") {
      options.scene = std::string(value);
    } else {
      options.screenshot = std::string(value);
    }
  }
  // A screenshot is of a frame that was drawn, and never of a headless run.
  if (options.screenshot && options.headless) {
    throw UsageError{"--screenshot draws in a window and cannot go with --headless"};
  }
  // These checks wait for the end of the loop, so the options may come in any order. --screenshot
  // without --frames still has 0 here and is refused.
  if (options.screenshot && options.frames < 1) {
    throw UsageError{"--screenshot needs --frames of at least 1"};
  }
  return options;
}

// An unknown scene is refused before anything starts, with the names that would work.
void CheckScene(const Options& options) {
  if (!options.scene) return;
  const std::vector<std::string> scenes = engine::SceneFiles().BuildList();
  if (std::find(scenes.begin(), scenes.end(), *options.scene) != scenes.end()) return;
  std::string names;
  for (const std::string& scene : scenes) names += (names.empty() ? "" : ", ") + scene;
  throw UsageError{"--scene \"" + *options.scene +
                   "\" is not a scene of the game; the scenes are " + names};
}

// Headless runs and screenshots leave the player's save alone; the window plays on it.
void InstallStore(bool throwaway) {
  if (throwaway) {
    GameBoot::InstallStore(std::nullopt);
  } else {
    GameBoot::InstallStore(engine::SqliteStore::DefaultPath(engine::Application::productName()));
  }
}

void RunHeadless(const Options& options) {
  // The store goes in before the scene loads, so objects that start with the scene find a save in
  // place.
  InstallStore(true);
  GameBoot::LoadFirstScene(options.scene);
  engine::Runtime::Run(options.frames);
  GameBoot::DestroyAllObjects();
}

void RunWindow(const Options& options) {
  engine::WindowSettings settings;
  settings.hidden = options.screenshot.has_value();
  InstallStore(options.screenshot.has_value());
  engine::Application::SetUrlOpener(engine::DesktopUrlOpener::Open);
  // A local, so it outlives the DestroyAllObjects call below: the scene's objects are gone before
  // the window is.
  engine::GameWindow window(settings);
  GameBoot::LoadFirstScene(options.scene);
  if (options.screenshot) {
    window.RenderToFile(*options.screenshot, options.frames);
  } else {
    window.Run(options.frames);
  }
  GameBoot::DestroyAllObjects();
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = Parse(argc, argv);
    // Parse reads the whole line even after --help, so a faulty argument beside it ends in the
    // usage error instead.
    if (options.help) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    CheckScene(options);
    GameBoot::RegisterAdLayer();
    if (options.headless) {
      RunHeadless(options);
    } else {
      RunWindow(options);
    }
  } catch (const UsageError& e) {
    // UsageError is not a std::exception, so it needs its own clause; this is the one fault that
    // also prints the usage.
    std::fprintf(stderr, "fps: %s\n%s", e.message.c_str(), kUsage);
    return 2;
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
