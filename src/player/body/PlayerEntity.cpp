/*
 * Turns the saved weapon records into the player's live weapons at creation, then keeps counts and
 * durability in step with the HUD. The constructor feeds its starting values through the public
 * setters, so loading and later changes follow the same path. Weapons go through ChangeWeapon,
 * which creates the live weapon and raises an event. Grenades and medkits go through SpendBonus
 * and are written back to their records, while durability reaches the HUD as a fraction and is not
 * saved.
 */
#include "player/body/PlayerEntity.h"

#include <algorithm>
#include <string>

#include "engine/core/Payload.h"
#include "framework/ViewDispatcher.h"
#include "hud/GamePanelMediator.h"
#include "player/PlayerViewEvents.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"
#include "profile/GameInfoProxy.h"
#include "profile/MatchState.h"
#include "profile/WeaponProxy.h"

namespace {

void RaiseView(int id, engine::Payload payload) {
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(id, payload);
}

QM01::WeaponModel* Consumable(WeaponEnum weapon) {
  return QM01::WeaponProxy::Instance().FindWeaponByWeaponNameEnum(weapon);
}

int ObtainCountOf(WeaponEnum weapon) {
  const QM01::WeaponModel* record = Consumable(weapon);
  return record ? record->ObtainCount() : 0;
}

}  // namespace

// A type whose equipped record is null is harmless here, since ChangeWeapon turns it away and the
// slot's pointer stays null.
PlayerEntity::PlayerEntity(engine::Ref<PlayerWeapons> weapons) : weapons_(std::move(weapons)) {
  auto& proxy = QM01::WeaponProxy::Instance();
  WeaponList = proxy.WeaponList();
  WeaponTypeList = proxy.WeaponTypeList();
  for (QM01::WeaponTypeModel* type : WeaponTypeList) {
    QM01::WeaponModel* record = proxy.GetWeapon(type->EquipWeaponId());
    switch (type->WeaponType) {
      case QM01::WeaponType::Pistol:
        SetCurPistol(record);
        break;
      case QM01::WeaponType::Assault:
        SetCurAssault(record);
        break;
      case QM01::WeaponType::Sniper:
        SetCurSniper(record);
        break;
      case QM01::WeaponType::RPG:
        SetCurRPG(record);
        break;
      case QM01::WeaponType::Knife:
        SetCurKnife(record);
        break;
      case QM01::WeaponType::Prop:
      case QM01::WeaponType::Zombie:
        break;
    }
  }
  // This has to follow the loop: the empty weapon goes into slot -1, which the loop has just given
  // to the knife. CurKnife still returns the saved record afterwards.
  const ::GameMode mode = QM01::GameInfoProxy::Instance().GameMode;
  // These modes start bare-handed: the player picks weapons up.
  if ((mode == ::GameMode::Annihilate || mode == ::GameMode::BattleGrounds) && weapons_)
    weapons_->CreateWeapon(-1, QM01::WeaponType::Knife, "Empty", 0, 1, 1, 1, 1, 1.5f);
  // With both bonuses at zero, the first refresh events carry the stored counts alone.
  AddGrenadeNum = 0;
  AddMedkitNum = 0;
  SetGrenadeNum(ObtainCountOf(WeaponEnum::Grenade));
  SetMedkitNum(ObtainCountOf(WeaponEnum::BloodPack));

  // One helmet and one pair of boots are used up per match.
  QM01::WeaponModel* helmet = Consumable(WeaponEnum::Helmet);
  if (helmet && helmet->ObtainCount() >= 1) {
    SetHelmetDurability(100);
    helmet->SetObtainCount(helmet->ObtainCount() - 1);
  } else {
    SetHelmetDurability(0);
  }
  QM01::WeaponModel* boots = Consumable(WeaponEnum::Boots);
  if (boots && boots->ObtainCount() >= 1) {
    SetShoesDurability(100.0f);
    boots->SetObtainCount(boots->ObtainCount() - 1);
  } else {
    SetShoesDurability(0.0f);
  }
  // SetGrenadeNum does not touch the live weapon's ammo, so the starting count is copied to rack
  // slot 5 here.
  if (weapons_)
    if (auto grenade = weapons_->WeaponAt(5)) grenade->ammo = m_GrenadeNum;
}

bool PlayerEntity::ChangeWeapon(int slot, QM01::WeaponModel* record) {
  if (!record) return false;
  // Damage is picked once, when the weapon is created, from the mode of the current match.
  const float damage = QM01::MatchState::Current().CurGameMode() == ::GameMode::PVE
                           ? record->PveDamage
                           : record->Damage;
  if (weapons_)
    weapons_->CreateWeapon(slot, record->WeaponType, record->Name, damage, record->MagazineCapacity,
                           record->Ammo, record->Range, record->FireRate, record->MoveSpeedBonus);
  // The payload is a plain list read by position, so listeners depend on this order.
  RaiseView(
      PlayerViewEvents::SwitchEquipWeapon,
      std::vector<engine::Payload>{record->WeaponType, record->Id, record->Name, record->UnLocked(),
                                   record->TryWeapon, record->WeaponLevel});
  return true;
}

// Slots are -1 for the knife, 0 assault, 1 sniper, 2 RPG and 3 pistol.
void PlayerEntity::SetCurKnife(QM01::WeaponModel* record) {
  if (ChangeWeapon(-1, record)) m_CurKnife = record;
}
void PlayerEntity::SetCurAssault(QM01::WeaponModel* record) {
  if (ChangeWeapon(0, record)) m_CurAssault = record;
}
void PlayerEntity::SetCurSniper(QM01::WeaponModel* record) {
  if (ChangeWeapon(1, record)) m_CurSniper = record;
}
void PlayerEntity::SetCurRPG(QM01::WeaponModel* record) {
  if (ChangeWeapon(2, record)) m_CurRPG = record;
}
void PlayerEntity::SetCurPistol(QM01::WeaponModel* record) {
  if (ChangeWeapon(3, record)) m_CurPistol = record;
}

// With 3 stored and 2 bonus items, asking for 2 leaves 3 stored and 1 bonus; once the bonus is
// gone, the same request returns 2. A drop of any size costs one bonus item, which suits callers
// that count down by one.
int PlayerEntity::SpendBonus(int value, int stored, int& bonus) const {
  if (value < stored && bonus > 0) {
    --bonus;
    return stored;
  }
  return value;
}

// The bonus is spent before the event so the HUD total is already right, and m_GrenadeNum is
// written last because SpendBonus compares against the old count.
void PlayerEntity::SetGrenadeNum(int value) {
  value = std::max(0, SpendBonus(value, m_GrenadeNum, AddGrenadeNum));
  RaiseView(PlayerViewEvents::RefreshGrenadeNum, value + AddGrenadeNum);
  if (QM01::WeaponModel* record = Consumable(WeaponEnum::Grenade)) record->SetObtainCount(value);
  m_GrenadeNum = value;
}

void PlayerEntity::SetMedkitNum(int value) {
  value = std::max(0, SpendBonus(value, m_MedkitNum, AddMedkitNum));
  RaiseView(PlayerViewEvents::RefreshMedkitNum, value + AddMedkitNum);
  if (QM01::WeaponModel* record = Consumable(WeaponEnum::BloodPack)) record->SetObtainCount(value);
  m_MedkitNum = value;
}

// The HUD takes a fraction, 0.5 for 50 of 100, hence the float casts. After the game is over only
// the stored value changes.
void PlayerEntity::SetHelmetDurability(int value) {
  if (!QM01::MatchState::Current().IsGameOver())
    if (auto* hud = QM05::GamePanelMediator::GamePanelExpan())
      hud->RefreshHelmetDurability(static_cast<float>(value) /
                                   static_cast<float>(m_MaxHelmetDurability));
  m_HelmetDurability = value;
}

void PlayerEntity::SetShoesDurability(float value) {
  if (!QM01::MatchState::Current().IsGameOver())
    if (auto* hud = QM05::GamePanelMediator::GamePanelExpan())
      hud->RefreshShoesDurability(value / static_cast<float>(m_MaxShoesDurability));
  m_ShoesDurability = value;
}
