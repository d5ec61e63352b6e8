#pragma once
#include <functional>
#include <string_view>

#include "engine/scene/Ref.h"

class Npc;

// The calls the match flow makes into the player's side, the NPC bodies and the menu root, which
// are built on top of it. Each owner sets its calls once at start-up; an unset call does nothing,
// so a match runs without those modules (tests drive it with stubs).
struct MatchHooks {
  // The NPC's action manager step (ActionManager.FrameFun).
  std::function<void(const engine::Ref<Npc>&)> stepNpcActions;
  // Npc.GameOver: the NPC stops.
  std::function<void(const engine::Ref<Npc>&)> stopNpc;
  // The current weapon's muzzle light goes off.
  std::function<void()> hideMuzzleLight;
  // FPSPlayer.zoomed = false.
  std::function<void()> endZoom;
  // InputControl.fireHold and fireTouch = false.
  std::function<void()> releaseFire;
  // The saved bot-accuracy divisors of AIConfig by property name ("PvpShootDeviation", ...).
  std::function<float(std::string_view name)> shootDeviation;
  std::function<void(std::string_view name, float value)> setShootDeviation;
  // UIController.LoadUIScene, then InsertAdPanel in the common layer once the menu is back.
  std::function<void()> returnToMenu;
  // QM05::GamePanel in the common layer without open data.
  std::function<void()> openGamePanel;

  static MatchHooks& Current();
};
