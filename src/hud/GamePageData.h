#pragma once
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "hud/MarkerMap.h"
#include "hud/ReviveWeapon.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponType.h"

namespace QM05 {

// The HUD's state for one match: the player, the markers, the slot in use, the weapon equipped
// per type and the lists the revive offers, the store and the trial offer draw from.
class GamePageData {
 public:
  using Offers = std::array<ReviveWeapon, 4>;

  engine::Ref<engine::Transform> Player;
  // Radar icons and on-screen enemy markers by the NPC they follow.
  MarkerMap<engine::Transform> NpcRadarDic;
  MarkerMap<engine::Transform> NpcPosDic;
  int CurWeaponType = 0;
  std::optional<ReviveWeapon> CurEquipAutomatic;
  std::optional<ReviveWeapon> CurEquipSniper;
  std::optional<ReviveWeapon> CurEquipPistol;
  std::optional<ReviveWeapon> CurEquipRPG;
  std::vector<QM01::WeaponModel*> UnLockList;
  std::vector<QM01::WeaponModel*> LockList;
  std::vector<QM01::WeaponModel*> WeaponList;
  std::vector<ReviveWeapon> UnLockAutomaticList;
  std::vector<ReviveWeapon> LockAutomaticList;
  std::vector<ReviveWeapon> UnLockSniperList;
  std::vector<ReviveWeapon> LockSniperList;
  std::vector<ReviveWeapon> UnLockPistolList;
  std::vector<ReviveWeapon> LockPistolList;
  Offers ReviveAutomatics;
  Offers ReviveSnipers;
  Offers RevivePistols;
  QM01::WeaponType ReviveWeaponType = QM01::WeaponType::Pistol;
  // Kept across matches until the next draw replaces it.
  static std::optional<ReviveWeapon>& PveTestWeapon();
  QM01::WeaponType PveTestWeaponType = QM01::WeaponType::Pistol;

  void AddToWeaponList(QM01::WeaponType type, const ReviveWeapon& weapon, bool unLocked);
  // Refills the weapon lists from the profile, throwables left out, as the mode allows.
  void FillChangeWeaponList();
  // Applies the game mode's filter; props are left out by the callers.
  void AddToChangeWeaponList(QM01::WeaponModel* weapon);
  // A random draw from `weapons`, or from `spareWeapons` once `weapons` is empty. With both
  // empty the slot holds no weapon (an empty name): a type short of weapons shows fewer cards.
  static void AddToReviveWeapon(Offers& reviveWeapons, int index,
                                std::vector<ReviveWeapon>& weapons,
                                std::vector<ReviveWeapon>& spareWeapons);
  void RandomReviveWeapon();
  // False when no weapon is left to offer; PveTestWeapon then keeps its last draw.
  bool PveRandomWeapon();
  // The weapon equipped for a HUD slot (0 to 3); empty for any other slot or none recorded.
  const std::optional<ReviveWeapon>& EquippedForSlot(int slot) const;
  // The HUD slot a weapon of this type is switched to: 0 rifles, 1 sniper rifles, 2 launchers,
  // 3 pistols; a knife has none (-1), and any other type falls back to the rifles' slot.
  static int SlotOf(QM01::WeaponType type);
  // Records a weapon equipped in the match; types without a slot change nothing.
  void SetEquipped(QM01::WeaponType type, const ReviveWeapon& weapon);
};

}  // namespace QM05
