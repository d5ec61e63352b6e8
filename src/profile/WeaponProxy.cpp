/*
 * Builds the weapon records from the table once and then answers look-ups and changes on them. The
 * constructor reads the rows, groups them by type, and derives the fragment and default lists;
 * these steps run in that order because grouping and filtering need the finished records. All
 * lists point into the same records, so an unlock or a trial made through one list shows in the
 * others. Changes go through the model setters, which save and announce them, while equips go
 * through the type record of the weapon's group.
 */
#include "profile/WeaponProxy.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/tables/WeaponData.h"
#include "engine/core/Log.h"
#include "framework/ViewDispatcher.h"
#include "profile/PlayerModelProxy.h"
#include "profile/RandomDraw.h"
#include "profile/Saturating.h"
#include "profile/ViewEnum.h"

namespace QM01 {
namespace {

// The table's numbers are cast without a range check, so they must match the values of
// ApproachEnum.
std::vector<ApproachEnum> ParseApproaches(const WeaponData& table, const std::string& row) {
  std::vector<ApproachEnum> approaches;
  for (const int value : table.GetApproachList(row)) {
    approaches.push_back(static_cast<ApproachEnum>(value));
  }
  return approaches;
}

// Leaves out Prop, Zombie and Knife, which keeps them out of the random loot picks.
bool IsGun(QM01::WeaponType type) {
  return type == QM01::WeaponType::Pistol || type == QM01::WeaponType::Assault ||
         type == QM01::WeaponType::Sniper || type == QM01::WeaponType::RPG;
}

// Every candidate has the same chance; no candidate gives nullptr.
WeaponModel* PickUniform(const std::vector<WeaponModel*>& candidates) {
  if (candidates.empty()) return nullptr;
  return candidates[RandomDraw::Range(0, static_cast<int>(candidates.size()))];
}

// The function-local static is built on first use, so the hook can be set before the proxy exists.
std::function<void()>& LoadoutChangedHook() {
  static std::function<void()> hook;
  return hook;
}

// Calling an empty std::function throws, so an unset hook is skipped.
void LoadoutChanged() {
  if (LoadoutChangedHook()) LoadoutChangedHook()();
}

// Keeps the input order, which callers rely on for "first in row order" choices.
template <class Pred>
std::vector<WeaponModel*> Where(const std::vector<WeaponModel*>& weapons, Pred pred) {
  std::vector<WeaponModel*> found;
  std::copy_if(weapons.begin(), weapons.end(), std::back_inserter(found), pred);
  return found;
}

}  // namespace

WeaponProxy::WeaponProxy() {
  const bool isUnLockAllWeapon = PlayerModelProxy::Instance().PlayerModel().IsUnLockAllWeapon();
  const WeaponData table;
  table.RequireRows();
  for (int row = 0; row < table.m_Num; ++row) ReadRow(table, row, isUnLockAllWeapon);
  GroupByType();
  fragmentWeaponList_ = Where(
      weaponList_, [](const WeaponModel* w) { return w->HasApproach(ApproachEnum::Fragments); });
  // The stable sort keeps row order between weapons with equal UnlockSequence, so the next story
  // weapon is predictable.
  std::stable_sort(fragmentWeaponList_.begin(), fragmentWeaponList_.end(),
                   [](const WeaponModel* a, const WeaponModel* b) {
                     return a->UnlockSequence < b->UnlockSequence;
                   });
  defaultWeaponList_ = Where(
      weaponList_, [](const WeaponModel* w) { return w->HasApproach(ApproachEnum::Default); });
}

// Turns one table row into a record. The saved state loads in the WeaponModel constructor, and the
// table columns are filled in afterwards.
void WeaponProxy::ReadRow(const WeaponData& table, int row, bool isUnLockAllWeapon) {
  const std::string key = std::to_string(row);
  const std::string& name = table.GetName(key);
  const std::optional<WeaponEnum> parsed = engine::EnumNames<WeaponEnum>::Parse(name);
  // A name that does not parse is logged but the row is still added with None; dropping it would
  // shift later positions away from their ids.
  if (!parsed)
    engine::Log::Error("QM01.WeaponProxy/WeaponProxy() 武器名称 Name:" + name +
                       " 对应的枚举不存在 ");
  const WeaponEnum weaponEnum = parsed.value_or(WeaponEnum::None);

  // The record is held by unique_ptr, so this reference and the pointers in the lists stay valid
  // when records_ grows.
  auto& weapon =
      *records_.emplace_back(std::make_unique<WeaponModel>(row, isUnLockAllWeapon, weaponEnum));
  weapon.Name = name;
  weapon.WeaponNameEnum = weaponEnum;
  weapon.DisplayName = table.GetDisplayName(key);
  weapon.TryWeapon = table.GetTryWeapon(key);
  weapon.WeaponType = static_cast<QM01::WeaponType>(table.GetWeaponType(key));
  // Consumables are not won by unlocking: a Prop row whose name is also a PropEnum counts as owned
  // from the start, and its stock is kept in ObtainCount.
  if (weapon.WeaponType == QM01::WeaponType::Prop) {
    if (const auto prop = engine::EnumNames<PropEnum>::Parse(name)) {
      weapon.PropType = *prop;
      weapon.SetUnLocked(true);
    }
  }
  weapon.UnlockSequence = table.GetUnlockSequence(key);
  weapon.FragmentsNumber = table.GetFragmentsNumber(key);
  weapon.Damage = static_cast<float>(table.GetDamage(key));
  weapon.PveDamage = static_cast<float>(table.GetPVEDamage(key));
  weapon.MagazineCapacity = table.GetMagazineCapacity(key);
  weapon.Ammo = table.GetAmmo(key);
  weapon.Range = table.GetRange(key);
  weapon.FireRate = table.GetFireRate(key);
  weapon.MoveSpeedBonus = table.GetMoveSpeedBonus(key);
  weapon.Price = table.GetPrice(key);
  weapon.WeaponLevel = table.GetWeaponLevel(key);
  weapon.ApproachEnumList = ParseApproaches(table, key);
  // Must follow the approach list, which HasApproach searches. Default weapons are therefore owned
  // after every load, whatever was saved.
  if (weapon.HasApproach(ApproachEnum::Default)) weapon.SetUnLocked(true);
  weaponList_.push_back(&weapon);
}

// Types are taken in order of first appearance: rows of type Pistol, Assault, Pistol give the
// groups {0, 2} and {1}. Since a type comes from an existing weapon, no group is empty, as the
// WeaponTypeModel constructor requires.
void WeaponProxy::GroupByType() {
  std::vector<QM01::WeaponType> order;
  for (const WeaponModel* weapon : weaponList_)
    if (std::find(order.begin(), order.end(), weapon->WeaponType) == order.end())
      order.push_back(weapon->WeaponType);
  for (const QM01::WeaponType type : order) {
    auto group = Where(weaponList_, [type](const WeaponModel* w) { return w->WeaponType == type; });
    weaponTypeList_.push_back(
        typeRecords_.emplace_back(std::make_unique<WeaponTypeModel>(group)).get());
  }
}

// An id of -1, used for "nothing equipped", matches no row and gives nullptr, so callers can pass
// EquipWeaponId directly.
WeaponModel* WeaponProxy::GetWeapon(int weaponId) const {
  for (WeaponModel* weapon : weaponList_)
    if (weapon->Id == weaponId) return weapon;
  return nullptr;
}

WeaponModel* WeaponProxy::FindWeaponByWeaponNameEnum(WeaponEnum weaponEnum) const {
  for (WeaponModel* weapon : weaponList_)
    if (weapon->WeaponNameEnum == weaponEnum) return weapon;
  return nullptr;
}

WeaponTypeModel* WeaponProxy::FindWeaponType(QM01::WeaponType type) const {
  for (WeaponTypeModel* typeModel : weaponTypeList_)
    if (typeModel->WeaponType == type) return typeModel;
  return nullptr;
}

void WeaponProxy::UnLockWeapon(int weaponId) {
  if (WeaponModel* weapon = GetWeapon(weaponId)) weapon->SetUnLocked(true);
}

void WeaponProxy::UnLockWeaponByWeaponEnum(WeaponEnum weaponEnum) {
  WeaponModel* weapon = FindWeaponByWeaponNameEnum(weaponEnum);
  if (weapon && !weapon->UnLocked()) weapon->SetUnLocked(true);
}

// Ownership is not checked, so a locked weapon can be equipped, for example during a trial. The
// hook runs after the new id is stored.
void WeaponProxy::EquipWeapon(int weaponId) {
  const WeaponModel* weapon = GetWeapon(weaponId);
  if (!weapon) return;
  if (WeaponTypeModel* type = FindWeaponType(weapon->WeaponType)) type->SetEquipWeaponId(weaponId);
  LoadoutChanged();
}

// Grants one trial use without equipping the weapon; the caller equips it separately.
void WeaponProxy::TryUseWeapon(int weaponId) {
  WeaponModel* weapon = GetWeapon(weaponId);
  if (!weapon) return;
  const WeaponTypeModel* type = FindWeaponType(weapon->WeaponType);
  if (!type) return;
  // One trial per type: a new trial takes the place of the old one.
  for (WeaponModel* other : type->WeaponList)
    if (!other->UnLocked() && other->TryUseCnt() > 0) other->SetTryUseCnt(0);
  // Set after the clearing loop, which would otherwise reset this weapon's own count to 0.
  weapon->SetTryUseCnt(1);
  LoadoutChanged();
}

// Prop rows are passed over. The saved flag is read again by the constructor, which hands it to
// each row on the next start.
void WeaponProxy::UnLockAllWeapon() {
  for (WeaponModel* weapon : weaponList_)
    if (weapon->WeaponType != QM01::WeaponType::Prop && !weapon->UnLocked())
      weapon->SetUnLocked(true);
  PlayerModelProxy::Instance().PlayerModel().SetIsUnLockAllWeapon(true);
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(
      static_cast<int>(ViewEnum::WeaponUnLockAll));
}

void WeaponProxy::AddWeaponFragmentByWeaponEnumName(WeaponEnum weaponEnum, int fragmentNum) {
  if (WeaponModel* weapon = FindWeaponByWeaponNameEnum(weaponEnum))
    weapon->AddFragment(fragmentNum);
}

// Fragments go to the weapon named in the carrier; other props raise the stock of one consumable
// row. A GrenadeMore reward of 3 on a fresh profile takes Grenade from 5 to 8.
void WeaponProxy::RewardProp(const RewardItemCarrier& rewardItemCarrier) {
  WeaponModel* target = nullptr;
  switch (rewardItemCarrier.PropType) {
    case PropEnum::GrenadeMore:
      target = FindWeaponByWeaponNameEnum(WeaponEnum::Grenade);
      break;
    case PropEnum::Fragments:
      AddWeaponFragmentByWeaponEnumName(rewardItemCarrier.WeaponNameEnum,
                                        rewardItemCarrier.RewardCnt);
      return;
    case PropEnum::None:
      return;
    default:
      // The consumables share their names with their weapon rows.
      if (const auto weaponEnum = engine::EnumNames<WeaponEnum>::Parse(
              engine::EnumNames<PropEnum>::Name(rewardItemCarrier.PropType)))
        target = FindWeaponByWeaponNameEnum(*weaponEnum);
      break;
  }
  if (target)
    target->SetObtainCount(SaturatingAdd(target->ObtainCount(), rewardItemCarrier.RewardCnt));
}

// A weapon already owned changes nothing, so the player's current choice is kept; a new one is
// unlocked and then equipped at once.
void WeaponProxy::RewardWeapon(const RewardItemCarrier& rewardItemCarrier) {
  WeaponModel* weapon = FindWeaponByWeaponNameEnum(rewardItemCarrier.WeaponNameEnum);
  if (!weapon || weapon->UnLocked()) return;
  weapon->SetUnLocked(true);
  if (WeaponTypeModel* type = FindWeaponType(weapon->WeaponType))
    type->SetEquipWeaponId(weapon->Id);
}

// Uses up one trial for each equipped, still locked weapon. A count of 1 drops to 0 but the weapon
// stays in its slot until UnEquipTryUseWeapon runs.
void WeaponProxy::ReduceEquippedWeaponTryUseCnt() {
  for (const WeaponTypeModel* type : weaponTypeList_) {
    if (type->WeaponType == QM01::WeaponType::Prop) continue;
    WeaponModel* equipped = GetWeapon(type->EquipWeaponId());
    if (equipped && !equipped->UnLocked() && equipped->TryUseCnt() > 0)
      equipped->SetTryUseCnt(equipped->TryUseCnt() - 1);
  }
}

// Replaces equipped weapons that are locked and have no trial left. Run before the count is
// reduced, it would find the trial still at 1 and leave the weapon equipped.
void WeaponProxy::UnEquipTryUseWeapon() {
  for (WeaponTypeModel* type : weaponTypeList_) {
    if (type->WeaponType == QM01::WeaponType::Prop) continue;
    const WeaponModel* equipped = GetWeapon(type->EquipWeaponId());
    if (equipped && !equipped->UnLocked() && equipped->TryUseCnt() <= 0)
      type->SetEquipWeaponId(FallbackEquipId(type->WeaponType));
  }
}

// The type's first Default weapon; without one, its first owned weapon; else nothing (-1).
int WeaponProxy::FallbackEquipId(QM01::WeaponType type) const {
  // No ownership test is needed here, because ReadRow unlocks each Default weapon.
  for (const WeaponModel* weapon : defaultWeaponList_)
    if (weapon->WeaponType == type) return weapon->Id;
  for (const WeaponModel* weapon : weaponList_)
    if (weapon->WeaponType == type && weapon->UnLocked()) return weapon->Id;
  return -1;
}

// The list is sorted, so the first locked entry has the lowest UnlockSequence; nullptr means all
// fragment weapons are owned.
WeaponModel* WeaponProxy::GetMainPlotUnlockWeapon() const {
  for (WeaponModel* weapon : fragmentWeaponList_)
    if (!weapon->UnLocked()) return weapon;
  return nullptr;
}

WeaponModel* WeaponProxy::RandomFragmentAndLockedWeapon() const {
  return PickUniform(Where(weaponList_, [](const WeaponModel* w) {
    return !w->UnLocked() && w->HasApproach(ApproachEnum::Fragments);
  }));
}

// Uses the same condition as RandomFragmentAndLockedWeapon, so true means that draw has a
// candidate. Keep the two in step.
bool WeaponProxy::IsExistFragmentLockedWeapon() const {
  return std::any_of(weaponList_.begin(), weaponList_.end(), [](const WeaponModel* w) {
    return !w->UnLocked() && w->HasApproach(ApproachEnum::Fragments);
  });
}

// Draws from guns of level 4 and up whether or not the player owns them.
WeaponModel* WeaponProxy::GetRandomHightWeapon() const {
  return PickUniform(Where(weaponList_, [](const WeaponModel* w) {
    return w->WeaponLevel >= 4 && IsGun(w->WeaponType);
  }));
}

WeaponModel* WeaponProxy::GetRandomLowerWeapon() const {
  // The bow is never loot.
  return PickUniform(Where(weaponList_, [](const WeaponModel* w) {
    return w->WeaponLevel <= 3 && w->WeaponNameEnum != WeaponEnum::BOW && IsGun(w->WeaponType);
  }));
}

void WeaponProxy::SetLoadoutChangedHook(std::function<void()> hook) {
  LoadoutChangedHook() = std::move(hook);
}

}  // namespace QM01
