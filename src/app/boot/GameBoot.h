#pragma once
#include <filesystem>
#include <optional>
#include <string>

// The steps every start of the game takes, shared by the desktop game and the tools that play it
// as a player would: the save, the first scene, and the teardown at the end.
class GameBoot {
 public:
  // The ad layer the game shows its ads through; once, before anything else starts.
  static void RegisterAdLayer();
  // The save the game reads and writes: an SQLite file at `save`, or a throwaway in memory.
  static void InstallStore(const std::optional<std::filesystem::path>& save);
  // The boot scene, or `scene` of the build list; a map started on its own gets the menu's
  // stand-ins it plays under.
  static void LoadFirstScene(const std::optional<std::string>& scene);
  // Components say goodbye to the modules they use while those still exist, not during the
  // unordered teardown of static state at exit.
  static void DestroyAllObjects();
};
