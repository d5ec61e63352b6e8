/*
 * Looks up the grenade and weapon models by enum name below the right-hand point and switches
 * their visibility. The caller owns both references and passes them back in, so a filled one is
 * not searched for again.
 */
#include "npc/actions/HandModels.h"

#include "engine/scene/SceneObject.h"
#include "npc/AIConfig.h"
#include "npc/GameDataType.h"
#include "npc/NpcWeapon.h"
#include "sdk/Expand.h"

void HandModels::Find(const engine::Ref<engine::Transform>& self, const Hx::AI::GameData& gameData,
                      engine::Ref<engine::Transform>& grenade,
                      engine::Ref<engine::Transform>& weapon) {
  // While either model is missing, each call searches the hand again, which lets a weapon put on
  // the blackboard later still be found.
  if ((grenade && weapon) || !self) return;
  const engine::Ref<engine::Transform> hand =
      Expand::FindAllChild(*self, AIConfig::RightHandPointName);
  if (!hand) return;
  if (!grenade) grenade = hand->Find(engine::EnumNames<NpcWeapon>::Name(NpcWeapon::Grenade));
  if (weapon) return;
  // Without a weapon on the blackboard there is no model to name.
  auto found = gameData.find(GameDataKey(GameDataType::EquipWeapon));
  if (found == gameData.end()) return;
  weapon =
      hand->Find(engine::EnumNames<NpcWeapon>::Name(engine::PayloadCast<NpcWeapon>(found->second)));
}

void HandModels::Show(const engine::Ref<engine::Transform>& model, bool shown) {
  // An empty model is passed over, so callers can swap models without checking the search result.
  if (model) model->gameObject().SetActive(shown);
}
