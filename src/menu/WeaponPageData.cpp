/*
 * Looks up weapons by id and tabs by type, returning pointers into the page's own containers, or
 * null when nothing matches.
 */
#include "menu/WeaponPageData.h"

namespace QM01 {

WeaponItemData* WeaponPageData::FindItem(int weaponId) {
  const auto found = WeaponItemDic.find(weaponId);
  return found == WeaponItemDic.end() ? nullptr : &found->second;
}

WeaponTypeData* WeaponPageData::FindType(QM01::WeaponType type) {
  for (WeaponTypeData& tab : WeaponTypeList)
    if (tab.WeaponType == type) return &tab;
  return nullptr;
}

}  // namespace QM01
