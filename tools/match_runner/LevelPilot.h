#pragma once
#include "PlayerPilot.h"

class HudFeed;
class RunnerHud;

// Plays the runner's player through a PVE level or a mountain-snipe chapter. Fighting is the
// player pilot's; on a chapter the player keeps to its vantage point. Standing still lets the
// level be lost: in a PVE level the player does nothing, and in a chapter, whose bots never
// shoot until hit, the player first wakes each bot with a shot that does not kill it.
class LevelPilot {
 public:
  enum class Plan { Fight, StandStill };

  LevelPilot(Plan plan, bool onVantagePoint) : plan_(plan), onVantagePoint_(onVantagePoint) {
    if (!onVantagePoint_) {
      pilot_.AimAtHeads();
      pilot_.FightCarefully();
    }
  }

  void Step(HudFeed& feed, const RunnerHud& hud);
  void SetControls(PilotControls& controls) { pilot_.SetControls(controls); }

 private:
  void StandStill(HudFeed& feed);
  // On a chapter the sniper rifle is zoomed by its own button, which the HUD shows while one is
  // in hand.
  void KeepZoomed();
  // Shoots only at the bots no hit has woken yet.
  void WakeBots(HudFeed& feed, const RunnerHud& hud);

  Plan plan_;
  bool onVantagePoint_;
  PlayerPilot pilot_;
  float nextZoom_ = 0.0f;
};
