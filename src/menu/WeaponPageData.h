#pragma once
#include <map>
#include <vector>

#include "menu/WeaponItemData.h"
#include "menu/WeaponTypeData.h"

namespace QM01 {

// What the weapon shop draws from: every weapon by id, the tabs in order, the selected tab and
// the coins last reported. The tabs point into WeaponItemDic, so the record is not copied.
struct WeaponPageData {
  WeaponPageData() = default;
  WeaponPageData(const WeaponPageData&) = delete;
  WeaponPageData& operator=(const WeaponPageData&) = delete;

  std::map<int, WeaponItemData> WeaponItemDic;
  // Ids in the order they were added.
  std::vector<int> WeaponItemOrder;
  std::vector<WeaponTypeData> WeaponTypeList;
  WeaponTypeData* SelectWeaponTypeData = nullptr;
  int CurCoin = 0;

  WeaponItemData* FindItem(int weaponId);
  WeaponTypeData* FindType(QM01::WeaponType type);
};

}  // namespace QM01
