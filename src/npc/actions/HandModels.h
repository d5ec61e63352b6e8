#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "npc/ai/GameData.h"

// The grenade and weapon models under an NPC's right hand, which the grenade actions swap.
class HandModels {
 public:
  // Each model is looked up while its cache is empty, so a later change of weapon keeps the
  // first weapon's model.
  static void Find(const engine::Ref<engine::Transform>& self, const Hx::AI::GameData& gameData,
                   engine::Ref<engine::Transform>& grenade, engine::Ref<engine::Transform>& weapon);
  static void Show(const engine::Ref<engine::Transform>& model, bool shown);
};
