// The player's side of the battle-royale loot: what touching each kind of loot does.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Payload.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameLayers.h"
#include "framework/ViewDispatcher.h"
#include "match/Prop.h"
#include "player/EffectsViewEvents.h"
#include "player/body/FPSPlayer.h"
#include "player/body/PlayerEntity.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/MatchState.h"
#include "profile/WeaponProxy.h"

using HxFramework::GameLayers;

using engine::Ref;

namespace {

void RaiseView(int id, engine::Payload payload) {
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(id, std::move(payload));
}

// One magazine more in reserve for the assault, sniper and rocket slots.
void TakeAmmo(const PlayerWeapons& weapons) {
  for (std::size_t position = 1; position <= 3 && position < weapons.weaponOrder.size(); ++position)
    if (const auto& weapon = weapons.weaponOrder[position])
      if (auto behavior = weapon->GetComponent<WeaponBehavior>()) behavior->GetAmmo();
}

// Bonus items are spent before the stored ones and never saved; setting the stored count again
// shows the new total.
void TakeBloodPack(PlayerEntity& entity) {
  ++entity.AddMedkitNum;
  entity.SetMedkitNum(entity.MedkitNum());
}

void TakeGrenade(PlayerEntity& entity, const PlayerWeapons* weapons) {
  ++entity.AddGrenadeNum;
  if (weapons && !weapons->grenadeOrder.empty() && weapons->grenadeOrder.front())
    if (auto grenade = weapons->grenadeOrder.front()->GetComponent<WeaponBehavior>())
      ++grenade->ammo;
  entity.SetGrenadeNum(entity.GrenadeNum());
}

using LootTouches = std::vector<std::pair<Ref<engine::Collider>, int>>;

LootTouches::iterator FindTouch(LootTouches& touches, const Ref<engine::Collider>& loot) {
  return std::ranges::find_if(touches, [&loot](const auto& touch) { return touch.first == loot; });
}

}  // namespace

// The body's capsule and the bullet hit box riding on it both report a loot trigger, so a loot
// is taken only when the first of them touches it, and offered again once none does.
void FPSPlayer::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().layer() != GameLayers::Loot) return;
  std::erase_if(m_LootTouches, [](const auto& touch) { return !touch.first; });
  const Ref<engine::Collider> loot(other);
  const auto touch = FindTouch(m_LootTouches, loot);
  if (touch != m_LootTouches.end()) {
    ++touch->second;
    return;
  }
  m_LootTouches.emplace_back(loot, 1);
  if (QM01::MatchState::Current().IsGameOver()) return;
  if (auto prop = other.GetComponent<Prop>()) PickUpProp(*prop);
}

void FPSPlayer::OnTriggerExit(engine::Collider& other) {
  const auto touch = FindTouch(m_LootTouches, Ref<engine::Collider>(other));
  if (touch != m_LootTouches.end() && --touch->second <= 0) m_LootTouches.erase(touch);
}

void FPSPlayer::TakeLoot(PropType kind) {
  switch (kind) {
    case PropType::Ammo:
      if (PlayerWeaponsComponent) TakeAmmo(*PlayerWeaponsComponent);
      break;
    case PropType::BloodPack:
      if (m_PlayerEntity) TakeBloodPack(*m_PlayerEntity);
      break;
    case PropType::Grenade:
      if (m_PlayerEntity) TakeGrenade(*m_PlayerEntity, PlayerWeaponsComponent.get());
      break;
    case PropType::Helmet:
      if (m_PlayerEntity) m_PlayerEntity->SupplyHelmetDurability();
      break;
    case PropType::Boots:
      if (m_PlayerEntity) m_PlayerEntity->SupplyShoesDurability();
      break;
    case PropType::Weapon:
    case PropType::Box:
      break;
  }
}

void FPSPlayer::PickUpProp(Prop& prop) {
  const Ref<engine::SceneObject> loot(prop.gameObject());
  switch (prop.MyPropType) {
    case PropType::Weapon: {
      // The loot stays until the HUD's offer is taken.
      std::function<void()> take = [loot] {
        if (loot) engine::Destroy(loot);
      };
      RaiseView(EffectsViewEvents::PickUpTestWeapon,
                std::vector<engine::Payload>{QM01::WeaponProxy::Instance().GetWeapon(prop.WeaponId),
                                             take});
      return;
    }
    case PropType::Box:
      RaiseView(EffectsViewEvents::PickUpBox, Ref<Prop>(prop));
      return;
    default:
      TakeLoot(prop.MyPropType);
      break;
  }
  RaiseView(EffectsViewEvents::GetProp,
            std::string(engine::EnumNames<PropType>::Name(prop.MyPropType)));
  engine::Destroy(loot);
}
