/*
 * Swaps the weapon model for the grenade on entry and back on exit, around the inherited walk.
 * Since only Exit restores the weapon, an entry has to be paired with an exit or the hand keeps
 * the grenade.
 */
#include "npc/actions/HoldGrenadeMoveToHidePointAction.h"

#include "engine/scene/SceneObject.h"
#include "npc/actions/ActionSteps.h"
#include "npc/actions/HandModels.h"

namespace {
constexpr StuckRule kStuck{0.2f, true, true};
}  // namespace

void HoldGrenadeMoveToHidePointAction::Enter() {
  WalkToMoveTargetAction::Enter();
  HandModels::Find(m_SelfTran, *_gameData, m_Grenade, m_EquipWeapon);
  HandModels::Show(m_Grenade, true);
  HandModels::Show(m_EquipWeapon, false);
}

void HoldGrenadeMoveToHidePointAction::Execute() {
  WalkToMoveTargetAction::Execute();
  Walk(kStuck);
}

void HoldGrenadeMoveToHidePointAction::Exit() {
  WalkToMoveTargetAction::Exit();
  HandModels::Show(m_Grenade, false);
  HandModels::Show(m_EquipWeapon, true);
}
