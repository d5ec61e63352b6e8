#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ReviveAnswer.h"
#include "engine/scene/Ref.h"

#include "profile/GameMode.h"

class RunnerHud;
namespace QM05 {
class GamePanel;
}

// The modes the runner sets up and plays.
bool IsLevelMode(GameMode mode);
bool IsPlayableMode(GameMode mode);

// The team map of that name, or the first: every mode but Zombie plays on the team maps.
std::string TeamMapName(const std::string& requested);
// The id of the zombie map of that name, or of the first ("Random") when none is named.
int ZombieMapId(const std::string& requested);
// The battle-royale map of that name, or the first: its row's name and id.
std::pair<std::string, int> RoyaleMap(const std::string& requested);
// Stands in for the menu scene: the run's application root, the pilot's reading of the weapon in
// hand and the answer to the revive offer, kept across the map load.
engine::Ref<RunnerHud> OpenMenuAndHud(ReviveAnswer::Choice revive = ReviveAnswer::Choice::Take);
// Destroys every object and static state of the last run; the log stays as it was switched.
void ResetRun();
// Stands in for the menu root letting a map scene activate: opens the HUD over the interface
// root's scaler at the reference resolution.
engine::Ref<QM05::GamePanel> OpenGameHud();

// One headless match, set up and played the way the menu and the HUD would.
struct MatchRunOptions {
  // Team, Zombie, Knife, Sniper, Personal, Annihilate or BattleGrounds
  std::string mode = "Team";
  std::string map;  // empty: the mode's first map
  std::uint32_t seed = 1;
  // Places a side, the player's included.
  int places = 5;
  // How the player answers the revive offer of the modes that make one.
  ReviveAnswer::Choice revive = ReviveAnswer::Choice::Take;
  // PVE: the level, from 1. MountainSnipe: the chapter, from 0, and the level reached in it.
  int level = 1;
  int chapter = 0;
  // PVE and MountainSnipe: the player stands still (waking a chapter's bots first) to lose.
  bool standStill = false;
  // Stop after this much game time even without a settlement; 0 = the match length plus a
  // margin, or for the modes whose clock does not end the match a fixed cap.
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
  // PVE and MountainSnipe only: the level's record after the match and the revive offers.
  bool levelMode = false;
  int level = 0;
  int chapter = -1;
  int killsNeeded = 0;
  int headKills = 0;
  int clearanceSeconds = 0;
  int reviveOffers = 0;
  int revivesTaken = 0;
  // Rewarded ads the revive pop-up asked for, failed ones included.
  int reviveAds = 0;
  float simSeconds = 0.0f;
  int frames = 0;
  // Battle royale only: the survivors' count at the end, the player included, and the player's
  // place (1 for a win, else the survivors when the match was lost); -1 in other modes.
  int survivorsLeft = -1;
  int playerRank = -1;
  // Battle royale only: the player jumped off the plane, and the loot the player took.
  bool playerJumped = false;
  int lootTaken = 0;
  double frameMsMedian = 0.0;
  double frameMsP99 = 0.0;
  // With probeEngine: the same frames' physics and navigation time.
  double engineMsMedian = 0.0;
  double engineMsTotal = 0.0;
  double frameMsTotal = 0.0;

  std::string ToJson() const;
  // The level fields of the result line; empty outside PVE and MountainSnipe.
  std::string LevelJson() const;
};

class MatchRunner {
 public:
  explicit MatchRunner(MatchRunOptions options);
  // Throws engine::EngineError for an unknown mode or map.
  MatchRunResult Run();

 private:
  MatchRunOptions options_;
};
