// save-burst: opens the game's profile on a save file and sends a burst of menu commands, telling
// on stdout each write the save finished (see AckingStore), for the kill test of the save.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "AckingStore.h"
#include "MenuActions.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/SceneObject.h"
#include "framework/mvc/HxMVCApplication.h"

namespace {

constexpr const char* kUsage =
    "usage: save-burst --save FILE [--seed N] [--commands N]\n"
    "  --save FILE    the save file to open, created when missing\n"
    "  --seed N       the seed of the commands drawn, 0 to 4294967295 (default 1)\n"
    "  --commands N   how many menu intents to send (default 1000)\n";

// The menu root clears a save that does not hold this key, as on a first launch.
constexpr const char* kNewPlayer = "NewPlayer";

struct Options {
  std::string save;
  std::uint32_t seed = 1;
  int commands = 1000;
};

template <class Number>
Number ParseNumber(std::string_view arg, std::string_view text) {
  const std::optional<Number> number = engine::TextFormat::ParseWhole<Number>(text);
  if (!number || *number < Number{0})
    throw std::invalid_argument(std::string(arg) + " needs a whole number, got \"" +
                                std::string(text) + "\"");
  return *number;
}

Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " needs a value");
    const std::string_view value = argv[++i];
    if (arg == "--save") {
      options.save = value;
    } else if (arg == "--seed") {
      options.seed = ParseNumber<std::uint32_t>(arg, value);
    } else if (arg == "--commands") {
      options.commands = ParseNumber<int>(arg, value);
    } else {
      throw std::invalid_argument("unknown argument \"" + std::string(arg) + "\"");
    }
  }
  if (options.save.empty()) throw std::invalid_argument("--save is needed");
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  try {
    const Options options = Parse(argc, argv);
    const auto store = std::make_shared<AckingStore>(options.save);
    if (!store->persistent()) {
      std::fprintf(stderr, "save-burst: %s cannot be written\n", options.save.c_str());
      return 1;
    }
    engine::KeyValueStore::Install(store);
    if (!store->HasKey(kNewPlayer)) store->SetString(kNewPlayer, "");
    // The run's command registry, as the menu scene's root makes it.
    engine::SceneObject::Create("HxMVCApplication")
        ->AddComponent<HxFramework::MVC::HxMVCApplication>();
    MenuActions actions(options.seed);
    for (int sent = 0; sent < options.commands; ++sent) actions.Any();
    std::puts("done");
    return 0;
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "save-burst: %s\n%s", e.what(), kUsage);
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "save-burst: %s\n", e.what());
    return 1;
  }
}
