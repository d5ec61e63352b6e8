/*
 * Copies a weapon's profile model into the plain record the shop draws from; it is a snapshot, so
 * later profile changes must be written to it separately.
 */
#include "menu/WeaponItemData.h"

#include <algorithm>

#include "profile/WeaponModel.h"

namespace QM01 {

WeaponItemData WeaponItemData::From(const WeaponModel& model) {
  WeaponItemData item;
  item.Id = model.Id;
  item.DisplayName = model.DisplayName;
  item.WeaponType = model.WeaponType;
  item.WeaponEnum = model.WeaponNameEnum;
  item.ApproachList = model.ApproachEnumList;
  item.PropType = model.PropType;
  item.Damage = model.Damage;
  item.Range = static_cast<float>(model.Range);
  item.FireRate = model.FireRate;
  item.MagazineCapacity = static_cast<float>(model.MagazineCapacity);
  item.Ammo = model.Ammo;
  item.FragmentsNumber = model.FragmentsNumber;
  item.Price = model.Price;
  item.CurFragment = model.CurFragment();
  item.UnLocked = model.UnLocked();
  item.TryUseCnt = model.TryUseCnt();
  // A negative count is stored as zero: -1 becomes 0, and the card shows "0".
  item.ObtainCnt = std::max(model.ObtainCount(), 0);
  return item;
}

// An empty approach list gives false.
bool WeaponItemData::HasApproach(ApproachEnum approach) const {
  return std::find(ApproachList.begin(), ApproachList.end(), approach) != ApproachList.end();
}

}  // namespace QM01
