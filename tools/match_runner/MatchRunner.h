#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"

#include "profile/GameMode.h"

class RunnerHud;
namespace QM05 {
class GamePanel;
}

// The modes the runner sets up and plays.
bool IsPlayableMode(GameMode mode);

// The team map of that name, or the first: every mode but Zombie plays on the team maps.
std::string TeamMapName(const std::string& requested);
// The id of the zombie map of that name, or of the first ("Random") when none is named.
int ZombieMapId(const std::string& requested);
// Stands in for the menu scene: the run's application root, and the pilot's reading of the weapon
// in hand, kept across the map load.
engine::Ref<RunnerHud> OpenMenuAndHud();
// Stands in for the menu root letting a map scene activate: opens the HUD over the interface
// root's scaler at the reference resolution.
engine::Ref<QM05::GamePanel> OpenGameHud();

// One headless match, set up and played the way the menu and the HUD would.
struct MatchRunOptions {
  std::string mode = "Team";  // Team, Zombie, Knife, Sniper, Personal or Annihilate
  std::string map;            // empty: the mode's first map
  std::uint32_t seed = 1;
  // Places a side, the player's included.
  int places = 5;
  // Stop after this much game time even without a settlement; 0 = the match length plus a
  // margin.
  float maxSeconds = 0.0f;
  // Also time the physics steps and the navigation update of every frame.
  bool probeEngine = false;
  // Called after every match frame (the gallery draws some of them).
  std::function<void()> afterFrame;
  // Called before every match frame; false stops the match there (a window closed).
  std::function<bool()> beforeFrame;
  // A person plays: the pilot keeps its hands off and beforeFrame feeds the input.
  bool manual = false;
};

struct MatchRunResult {
  std::string mode;
  std::string map;
  std::uint32_t seed = 0;
  int places = 0;
  std::string result;  // "win", "lose", or "none" when the match did not settle
  int playerKills = 0;
  int playerDeaths = 0;
  // Rounds and grenades the player let go.
  int playerShots = 0;
  int grenadesThrown = 0;
  // The longest an NPC stood still while its agent walked a path.
  float longestNpcStallSeconds = 0.0f;
  // NPC bullet hits on a body with scenery between the shooter's eye and the hit.
  int npcHitsThroughScenery = 0;
  // At the end the player still held, or could switch to, a weapon that fires.
  bool playerCouldFire = true;
  // Beside the result line, for checking it: the kill feed and the bots' saved aim after the
  // match (empty when nothing was saved).
  std::vector<std::string> killFeed;
  std::optional<float> savedPvpShootDeviation;
  int redScore = 0;
  int blueScore = 0;
  float simSeconds = 0.0f;
  int frames = 0;
  double frameMsMedian = 0.0;
  double frameMsP99 = 0.0;
  // With probeEngine: the same frames' physics and navigation time.
  double engineMsMedian = 0.0;
  double engineMsTotal = 0.0;
  double frameMsTotal = 0.0;

  std::string ToJson() const;
};

class MatchRunner {
 public:
  explicit MatchRunner(MatchRunOptions options);
  // Throws engine::EngineError for an unknown mode or map.
  MatchRunResult Run();

 private:
  MatchRunOptions options_;
};
