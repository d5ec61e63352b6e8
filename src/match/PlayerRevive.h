#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

// The player's death and return in the modes where the player respawns: the countdown while the
// player is down, the revive at the point the mode names, the interstitial the match allows, and
// then the weapon-switch window (or, in some modes, a trial-weapon offer) with its countdown.
class PlayerRevive {
 public:
  struct Hooks {
    // The mode's next spawn point for the player; empty when it has none.
    std::function<engine::Ref<engine::Transform>()> nextPoint;
    // The manager's game-over flag: the HUD is left alone once the match is over.
    const bool* isGameOver = nullptr;
    // An interstitial may end after the match is gone; the window opens only while this lives.
    std::weak_ptr<const void> owner;
  };

  float m_PlayerReviveTime = 3.0f;
  int m_PlayerSwitchWeaponTime = 10;
  float m_SwitchWeaponForTiming = 0.0f;
  // After a revive the HUD offers a trial weapon instead of the weapon-switch window.
  bool offersTrialWeapon = false;

  void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }

  // Each frame: counts down while the player is down.
  void PlayerReviveCountDown();
  float CurPlayerReviveTime() const { return m_CurPlayerReviveTime; }
  // Shows the countdown; at 0 or below the player revives.
  void SetCurPlayerReviveTime(float value);
  void OpenSwitchWeaponPanel();
  // Each frame: one step down per second of game time while the window is open.
  void SwitchWeaponCountDown();
  int CurPlayerSwitchWeaponTime() const { return m_CurPlayerSwitchWeaponTime; }
  void SetCurPlayerSwitchWeaponTime(int value);

 private:
  bool Over() const { return hooks_.isGameOver && *hooks_.isGameOver; }

  Hooks hooks_;
  float m_CurPlayerReviveTime = 0.0f;
  int m_CurPlayerSwitchWeaponTime = 0;
};
