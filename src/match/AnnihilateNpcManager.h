#pragma once
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "match/PvpNpcManager.h"

// The team match with the guns laid out on the map: every bot starts with a dagger, runs first to
// the laid weapon nearest its spawn point and looks for enemies only once armed (or hit). Armed
// bots fight by the free-for-all table.
class AnnihilateNpcManager : public PvpNpcManager {
 public:
  static constexpr const char* FirstAnnihilateStr = "FirstAnnihilate";

  AnnihilateNpcManager();

  void FrameFunAction(const engine::Ref<Npc>& npc) override;
  // A weapon that never runs out 1 unit above every child of "WeaponPoint", named after it.
  void CreateAllWeapon();

  // The laid weapons, in the order of the children of "WeaponPoint".
  std::vector<engine::Ref<engine::Transform>> DropWeaponList;

 protected:
  void Init() override;
  void ArmNewBot(Npc& npc, const engine::Transform& point) override;

 private:
  // The laid weapon nearest the point within reach, the first of equal ones; empty with none.
  engine::Ref<engine::Transform> NearestWeapon(const engine::Transform& point) const;

  bool loggedNoWeapon_ = false;
};
