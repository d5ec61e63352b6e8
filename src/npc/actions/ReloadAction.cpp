/*
 * Fetches the NPC's animator on entry, then asks each frame whether the reload animation is done
 * and finishes when it is.
 */
#include "npc/actions/ReloadAction.h"

#include "engine/anim/Animator.h"
#include "npc/actions/ActionSteps.h"

void ReloadAction::Enter() {
  NpcAction::Enter();
  engine::Ref<engine::Transform> self;
  if (Guarded(GameDataType::Self, self) && self)
    m_Animator = self->GetComponent<engine::Animator>();
}

void ReloadAction::Execute() {
  NpcAction::Execute();
  if (ActionSteps::ReloadDone(m_Animator)) Finish();
}
