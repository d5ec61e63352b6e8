#pragma once
#include "match/PvpNpcManager.h"

// The team match with sniper rifles: every bot carries the AWM, heads first for an avoid point
// ahead of its spawn point, reloads between shots and may escape when its target faces it. No
// weapon-switch window at the start; a revive is followed by a trial-weapon offer.
class SnipeNpcManager : public PvpNpcManager {
 public:
  static constexpr const char* FirstSnipeStr = "FirstSnipe";

  SnipeNpcManager();

  void FrameFunAction(const engine::Ref<Npc>& npc) override;

 protected:
  void ArmNewBot(Npc& npc, const engine::Transform& point) override;
};
