// save-burst: opens the game's profile on a save file and sends a burst of menu commands, telling
// on stdout each write the save finished (see AckingStore), for the kill test of the save.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "AckingStore.h"
#include "CommandBurst.h"
#include "SaveRunArguments.h"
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
constexpr std::uint32_t kMostCommands = 100000000;

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  try {
    const SaveRunArguments options(argc, argv,
                                   {{"--seed", 1, std::numeric_limits<std::uint32_t>::max()},
                                    {"--commands", 1000, kMostCommands}});
    const auto store = std::make_shared<AckingStore>(options.save());
    if (!store->persistent()) {
      std::fprintf(stderr, "save-burst: %s cannot be written\n", options.save().c_str());
      return 1;
    }
    engine::KeyValueStore::Install(store);
    if (!store->HasKey(kNewPlayer)) store->SetString(kNewPlayer, "");
    // The run's command registry, as the menu scene's root makes it.
    engine::SceneObject::Create("HxMVCApplication")
        ->AddComponent<HxFramework::MVC::HxMVCApplication>();
    CommandBurst actions(options.Get("--seed"));
    for (std::uint32_t sent = 0; sent < options.Get("--commands"); ++sent) actions.Any();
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
