#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/Singleton.h"
#include "profile/RewardItemCarrier.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponTypeModel.h"

class WeaponData;

namespace QM01 {

// The player's weapons and consumables, built from the weapon table on first use. The lists share
// one set of records, which live as long as the proxy; look-ups that miss return nullptr.
class WeaponProxy : public HxFramework::Singleton<WeaponProxy> {
 public:
  WeaponProxy();

  // Position n holds the record with Id n.
  const std::vector<WeaponModel*>& WeaponList() const { return weaponList_; }
  const std::vector<WeaponTypeModel*>& WeaponTypeList() const { return weaponTypeList_; }
  // Sorted by UnlockSequence.
  const std::vector<WeaponModel*>& FragmentWeaponList() const { return fragmentWeaponList_; }
  const std::vector<WeaponModel*>& DefaultWeaponList() const { return defaultWeaponList_; }

  WeaponModel* GetWeapon(int weaponId) const;
  WeaponModel* FindWeaponByWeaponNameEnum(WeaponEnum weaponEnum) const;

  void UnLockWeapon(int weaponId);
  void UnLockWeaponByWeaponEnum(WeaponEnum weaponEnum);
  void EquipWeapon(int weaponId);
  void TryUseWeapon(int weaponId);
  // Called after an equip or a trial changes the loadout, so the player code can choose its first
  // weapon again; the player library sets it when it loads.
  static void SetLoadoutChangedHook(std::function<void()> hook);
  void UnLockAllWeapon();
  void AddWeaponFragmentByWeaponEnumName(WeaponEnum weaponEnum, int fragmentNum);
  void RewardProp(const RewardItemCarrier& rewardItemCarrier);
  void RewardWeapon(const RewardItemCarrier& rewardItemCarrier);
  void ReduceEquippedWeaponTryUseCnt();
  void UnEquipTryUseWeapon();

  WeaponModel* GetMainPlotUnlockWeapon() const;
  WeaponModel* RandomFragmentAndLockedWeapon() const;
  bool IsExistFragmentLockedWeapon() const;
  // Battle-royale loot: a random gun of quality 4 and up, or of 3 and below without the bow.
  WeaponModel* GetRandomHightWeapon() const;
  WeaponModel* GetRandomLowerWeapon() const;

 private:
  void ReadRow(const WeaponData& table, int row, bool isUnLockAllWeapon);
  void GroupByType();
  WeaponTypeModel* FindWeaponType(QM01::WeaponType type) const;
  int FallbackEquipId(QM01::WeaponType type) const;

  std::vector<std::unique_ptr<WeaponModel>> records_;
  std::vector<std::unique_ptr<WeaponTypeModel>> typeRecords_;
  std::vector<WeaponModel*> weaponList_;
  std::vector<WeaponTypeModel*> weaponTypeList_;
  std::vector<WeaponModel*> fragmentWeaponList_;
  std::vector<WeaponModel*> defaultWeaponList_;
};

}  // namespace QM01
