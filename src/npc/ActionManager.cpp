/*
 * Builds an NPC's set of actions over one shared blackboard. The constructor gives the blackboard
 * to the base and then starts the set-up, in which InitActions hands the base one object of each
 * action class. The actions all receive the same GameData pointer, so they work on common data
 * instead of passing values to each other.
 */
#include "npc/ActionManager.h"

#include <memory>

#include "npc/actions/DieAction.h"
#include "npc/actions/EscapeAction.h"
#include "npc/actions/EscapeForPlayerAction.h"
#include "npc/actions/FindPlayerAction.h"
#include "npc/actions/HoldGrenadeMoveToHidePointAction.h"
#include "npc/actions/IdleAction.h"
#include "npc/actions/InfectedAction.h"
#include "npc/actions/KnifeAtkAction.h"
#include "npc/actions/MoveReloadAction.h"
#include "npc/actions/MoveRunShootAction.h"
#include "npc/actions/MoveToEnemyAction.h"
#include "npc/actions/MoveToHidePointAction.h"
#include "npc/actions/PickUpWeaponsAction.h"
#include "npc/actions/PveSniperAniAction.h"
#include "npc/actions/PveSniperShootAction.h"
#include "npc/actions/RandonMoveAction.h"
#include "npc/actions/ReloadAction.h"
#include "npc/actions/ShootAction.h"
#include "npc/actions/SquatIdleAction.h"
#include "npc/actions/SquatShootAction.h"
#include "npc/actions/ThrowGrenadesAction.h"
#include "npc/actions/ZombieAtkAction.h"

ActionManager::ActionManager(Hx::AI::GameDataPtr gameData)
    : ActionManagerBase(std::move(gameData)) {
  // Started here, once the base part is complete: a virtual call made while the base is still
  // being constructed would not reach this class's InitActions.
  Initialize();
}

// One object per label, in the fixed order the framework registers them.
void ActionManager::InitActions() {
  // A new action class needs its own line in this list to be handed to the base. No game mode,
  // camp or weapon is consulted, so each manager holds all 22 objects, the zombie, knife and
  // sniper ones included, even for an NPC that never uses them.
  AddAction(std::make_shared<IdleAction>(GameData));
  AddAction(std::make_shared<MoveToHidePointAction>(GameData));
  AddAction(std::make_shared<RandonMoveAction>(GameData));
  AddAction(std::make_shared<ReloadAction>(GameData));
  AddAction(std::make_shared<ShootAction>(GameData));
  AddAction(std::make_shared<MoveRunShootAction>(GameData));
  AddAction(std::make_shared<MoveReloadAction>(GameData));
  AddAction(std::make_shared<DieAction>(GameData));
  AddAction(std::make_shared<ThrowGrenadesAction>(GameData));
  AddAction(std::make_shared<EscapeAction>(GameData));
  AddAction(std::make_shared<SquatIdleAction>(GameData));
  AddAction(std::make_shared<SquatShootAction>(GameData));
  AddAction(std::make_shared<PveSniperShootAction>(GameData));
  AddAction(std::make_shared<PveSniperAniAction>(GameData));
  AddAction(std::make_shared<FindPlayerAction>(GameData));
  AddAction(std::make_shared<HoldGrenadeMoveToHidePointAction>(GameData));
  AddAction(std::make_shared<EscapeForPlayerAction>(GameData));
  AddAction(std::make_shared<MoveToEnemyAction>(GameData));
  AddAction(std::make_shared<ZombieAtkAction>(GameData));
  AddAction(std::make_shared<InfectedAction>(GameData));
  AddAction(std::make_shared<KnifeAtkAction>(GameData));
  AddAction(std::make_shared<PickUpWeaponsAction>(GameData));
}
