#pragma once
#include "match/PvpNpcManager.h"

// The team match fought with blades: every bot carries a dagger or a katana, heads first for an
// avoid point ahead of its spawn point, and alternates approach and strike while it has a target.
// No weapon-switch window at the start; a revive is followed by a trial-weapon offer.
class KnifeNpcManager : public PvpNpcManager {
 public:
  static constexpr const char* FirstKnifeStr = "FirstKnife";

  KnifeNpcManager();

  void FrameFunAction(const engine::Ref<Npc>& npc) override;

 protected:
  void ArmNewBot(Npc& npc, const engine::Transform& point) override;
};
