/*
 * Remembers which weapon of a type is equipped. The constructor restores the saved id, and the
 * setter updates memory, the store and the views in that order, then records the type in hand and
 * reports the event.
 */
#include "profile/WeaponTypeModel.h"

#include <string>
#include <utility>

#include "engine/store/KeyValueStore.h"
#include "framework/ViewDispatcher.h"
#include "profile/PlayerModelProxy.h"
#include "profile/ViewEnum.h"
#include "sdk/SDKMgr.h"

namespace QM01 {
namespace {

std::string EquipKey(QM01::WeaponType type) {
  return "WeaponTypeModel_EquipWeaponId_" +
         std::string(engine::EnumNames<QM01::WeaponType>::Name(type));
}

// Supplies the id used when nothing is saved, so approach lists must be filled before the groups
// are built.
int FirstDefaultId(const std::vector<WeaponModel*>& weapons) {
  for (const WeaponModel* weapon : weapons)
    if (weapon->HasApproach(ApproachEnum::Default)) return weapon->Id;
  return -1;
}

}  // namespace

// WeaponType is declared before WeaponList, so front() is read before the vector is moved away.
WeaponTypeModel::WeaponTypeModel(std::vector<WeaponModel*> weaponList)
    : WeaponType(weaponList.front()->WeaponType), WeaponList(std::move(weaponList)) {
  equipWeaponId_ =
      engine::KeyValueStore::Current().GetInt(EquipKey(WeaponType), FirstDefaultId(WeaponList));
}

void WeaponTypeModel::SetEquipWeaponId(int value) {
  equipWeaponId_ = value;
  engine::KeyValueStore::Current().SetInt(EquipKey(WeaponType), value);
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(static_cast<int>(ViewEnum::WeaponEquip),
                                                        value);
  // An id outside this group, such as -1, ends the loop without touching the last equipped type.
  for (const WeaponModel* weapon : WeaponList) {
    if (weapon->Id != value) continue;
    PlayerModelProxy::Instance().PlayerModel().SetLastEquipWeaponType(weapon->WeaponType);
    if (const engine::Ref<HxSDK::SDKMgr> sdk = HxSDK::SDKMgr::Instance())
      sdk->Event("EquipWeapon_" + weapon->Name);
    return;
  }
}

}  // namespace QM01
