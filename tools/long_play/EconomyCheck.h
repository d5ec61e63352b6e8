#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The bounds the profile must keep after every match: coins never negative, no locked weapon
// holding its need of fragments (the count goes on past the need once the weapon is unlocked),
// 0 to 3 ad claims left a day, 0 to 7 sign-in days, and nothing that was unlocked (a map of any
// mode, a PVE level, a mountain-snipe level) locked again. What was unlocked is kept in a file
// beside the save, so the last rule holds across restarts too.
class EconomyCheck {
 public:
  explicit EconomyCheck(std::filesystem::path unlocksFile);

  // Reads the loaded profile; each broken bound is one line of the answer.
  std::vector<std::string> Check();

 private:
  // Every unlockable thing by name, with how far it is unlocked (1 or 0 for a map, the level
  // reached for a chapter).
  static std::map<std::string, int> Unlocks();
  void Load();
  void Keep() const;

  std::filesystem::path file_;
  std::map<std::string, int> reached_;
};
