/*
 * Lays guns at the children of the scene's WeaponPoint object and takes bots from their first run
 * to one of them into ordinary gun fighting. ArmNewBot picks a target from DropWeaponList, gives
 * the bot a starting weapon and holds back its search for enemies. FrameFunAction sees the pick-up
 * action finish, lifts that hold and leaves later choices to the shared decision table. A bot
 * spawned while DropWeaponList has nothing near it gets a gun at once.
 */
#include "match/AnnihilateNpcManager.h"

#include "engine/core/Log.h"
#include "engine/core/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "npc/AIConfig.h"
#include "npc/ActionEnum.h"
#include "npc/ActionManager.h"
#include "npc/Npc.h"
#include "npc/NpcWeapon.h"
#include "player/weapons/DropWeapon.h"

namespace {

using engine::Ref;
using engine::Transform;

// Only laid weapons within this many units of a spawn point draw its bots.
constexpr float kWeaponReach = 1000.0f;

constexpr PvpNpcManager::CampRules kAnnihilateRules{"annihilation",
                                                    AnnihilateNpcManager::FirstAnnihilateStr, 1,
                                                    &AIConfig::AnnihilateShootDeviation, false};

}  // namespace

AnnihilateNpcManager::AnnihilateNpcManager() : PvpNpcManager(kAnnihilateRules) {
  m_MoveProbability = 80.0f;
}

void AnnihilateNpcManager::Init() {
  PvpNpcManager::Init();
  CreateAllWeapon();
}

void AnnihilateNpcManager::CreateAllWeapon() {
  const Ref<engine::SceneObject> group = engine::SceneObject::Find("WeaponPoint");
  if (group) {
    const Transform& parent = group->transform();
    for (int i = 0; i < parent.childCount(); ++i) {
      const Ref<Transform> point = parent.GetChild(i);
      const std::string& name = point->gameObject().name;
      const Ref<Transform> weapon =
          DropWeapon::CreateDropWeapon(point->position() + engine::Vector3::up(), name, true);
      if (weapon) {
        DropWeaponList.push_back(weapon);
      } else {
        engine::Log::Warning("WeaponPoint names no weapon with a model: " + name);
      }
    }
  }
  if (DropWeaponList.empty()) {
    engine::Log::Warning("no laid weapons in WeaponPoint: the bots start armed");
  }
}

Ref<Transform> AnnihilateNpcManager::NearestWeapon(const Transform& point) const {
  Ref<Transform> nearest;
  // Distances are compared squared, which saves a root per weapon: 300 units away counts as 90000
  // against a limit of 1000000. The strict test below leaves out a weapon at exactly 1000 units.
  float best = kWeaponReach * kWeaponReach;
  for (const Ref<Transform>& weapon : DropWeaponList) {
    if (!weapon) continue;
    const float distance = (weapon->position() - point.position()).sqrMagnitude();
    if (distance < best) {
      best = distance;
      nearest = weapon;
    }
  }
  return nearest;
}

void AnnihilateNpcManager::ArmNewBot(Npc& npc, const Transform& point) {
  const Ref<Transform> weapon = NearestWeapon(point);
  // The flag belongs to the manager, so only the first spawn point found without a near weapon is
  // named in the log.
  if (!weapon && !loggedNoWeapon_) {
    engine::Log::Warning("no laid weapon within reach of spawn point " + point.gameObject().name +
                         ": its bots start armed");
    loggedNoWeapon_ = true;
  }
  // Without a weapon to run to, a dagger would leave the bot nothing to fight with.
  npc.SetEquipWeapon(weapon ? NpcWeapon::Dagger : NpcWeapon::AKMS, 1.0f);
  // With no weapon found the target is empty, yet the bot still enters PickUpWeapons: the end of
  // that action is what sets IsShootTarget again in FrameFunAction.
  npc.SetTargetPosition(weapon);
  npc.GetActionManager().ExcuteNewState(ActionEnum::PickUpWeapons);
  npc.IsShootTarget = false;
}

void AnnihilateNpcManager::FrameFunAction(const Ref<Npc>& npc) {
  const auto label = FinishedAction(npc);
  if (!label) return;
  const int c = DecisionRoll();
  GunDecisions table = Decisions();
  table.findPlayerRow = true;
  switch (*label) {
    case ActionEnum::PickUpWeapons:
      npc->IsShootTarget = true;
      table.MoveOrWander(*npc, c);
      break;
    case ActionEnum::Die:
      RemoveDead(npc);
      break;
    default:
      table.Skirmish(*npc, *label, c);
      break;
  }
}
