#pragma once
#include "npc/ActionEnum.h"
#include "npc/ai/ActionManagerBase.h"

// An NPC's action manager: the registry of its actions over its blackboard.
class ActionManager : public Hx::AI::ActionManagerBase<ActionEnum> {
 public:
  explicit ActionManager(Hx::AI::GameDataPtr gameData);

 protected:
  void InitActions() override;
};
