#pragma once
#include <string>

#include "BattleRoyalePilot.h"
#include "LevelPilot.h"
#include "PlayerPilot.h"
#include "TouchControls.h"
#include "engine/scene/Ref.h"
#include "profile/GameMode.h"

class HudFeed;
class RunnerHud;
namespace QM05 {
class GamePanel;
}

// The pilot the mode calls for, its fingers on the match's HUD: the level pilot in PVE and
// mountain snipe, the battle-royale pilot on the plane's maps, the camp pilot elsewhere.
class MatchPilots {
 public:
  MatchPilots(GameMode mode, engine::Ref<QM05::GamePanel> gameHud, bool standStill = false);
  MatchPilots(const MatchPilots&) = delete;
  MatchPilots& operator=(const MatchPilots&) = delete;

  // One frame's decisions, handed to the input before the frame runs.
  void Step(HudFeed& feed, const RunnerHud& hud);

  const BattleRoyalePilot& royale() const { return royale_; }

 private:
  GameMode mode_;
  TouchControls touches_;
  PlayerPilot camp_;
  LevelPilot level_;
  BattleRoyalePilot royale_;
};

// The camp modes' page, as the menu makes it: the game mode and the places of a side, the chosen
// battle-royale map saved first (the circle's size comes from it), the mode's create command (every
// PVP mode builds two camps), then the zombie page's chosen map ("Random" draws the scene at each
// start). `map` names the team, zombie or battle-royale map, empty for the mode's first. Returns
// the map to load; throws engine::EngineError for a map the mode does not have.
std::string SetUpCampMatch(GameMode mode, int places, const std::string& map);

// Loads the map as the menu root does: the HUD opens in the step that lets the scene activate,
// so the match's first events and calls find it. Throws when the HUD's layout is missing.
engine::Ref<QM05::GamePanel> LoadMapUnderHud(const std::string& map);
