#include "npc/ActionManager.h"

ActionManager::ActionManager(Hx::AI::GameDataPtr gameData)
    : ActionManagerBase(std::move(gameData)) {
  Initialize();
}

// Actions are registered here in their fixed order as their classes are written: Idle,
// MoveToHidePoint, RandonMove, Reload, Shoot, MoveRunShoot, MoveReload, Die, ThrowGrenades, Escape,
// SquatIdle, SquatShoot, PveSniperShoot, PveSniperAni, FindPlayer, HoldGrenadeMoveToHidePoint,
// EscapeForPlayer, MoveToEnemy, ZombieAtk, Infected, KnifeAtk, PickUpWeapons.
void ActionManager::InitActions() {}
