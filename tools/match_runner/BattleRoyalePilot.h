#pragma once
#include "PlayerPilot.h"
#include "engine/core/Payload.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/Handler.h"

class BattleRoyaleNpcManager;
class HudFeed;
class RunnerHud;

// Plays a battle royale as a person would: rides the plane until it has crossed the middle of the
// map and then presses the jump button, falls, and once down picks up the loot lying near, keeps
// inside the poison circle and otherwise fights as the ordinary pilot does, shooting across the
// water and drops of the large maps rather than walking the long way round.
class BattleRoyalePilot {
 public:
  BattleRoyalePilot();
  ~BattleRoyalePilot();
  BattleRoyalePilot(const BattleRoyalePilot&) = delete;
  BattleRoyalePilot& operator=(const BattleRoyalePilot&) = delete;

  void Step(HudFeed& feed, const RunnerHud& hud);
  void SetControls(PilotControls& controls) { pilot_.SetControls(controls); }

  // Loot the player has taken, as the HUD was told.
  int lootTaken() const { return lootTaken_; }
  bool jumped() const { return jumped_; }

 private:
  // Out of the circle: the landing point nearest its centre; otherwise loot close by, for a while
  // after landing; otherwise nothing, and the player goes after the enemies.
  engine::Ref<engine::Transform> Errand(engine::Vector3 from) const;
  void OnLootTaken(const engine::Payload&);

  PlayerPilot pilot_;
  HxFramework::Handler lootListener_;
  bool jumped_ = false;
  float landedAt_ = -1.0f;
  int lootTaken_ = 0;
};
