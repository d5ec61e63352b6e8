/*
 * Tells whether a tab lists a weapon id by scanning its cards; an empty tab gives false.
 */
#include "menu/WeaponTypeData.h"

#include <algorithm>

#include "menu/WeaponItemData.h"

namespace QM01 {

bool WeaponTypeData::Holds(int weaponId) const {
  return std::any_of(WeaponItemList.begin(), WeaponItemList.end(),
                     [weaponId](const WeaponItemData* item) { return item->Id == weaponId; });
}

}  // namespace QM01
