#pragma once
#include <vector>

#include "engine/scene/Ref.h"
#include "profile/WeaponModel.h"
#include "profile/WeaponType.h"
#include "profile/WeaponTypeModel.h"

class PlayerWeapons;

// The player's loadout for one match: the weapon record of each slot, grenade and medkit counts,
// helmet and boots durability. Built from the saved weapon state when the player is created;
// consumable counts are written back to the saved records as they change.
class PlayerEntity {
 public:
  explicit PlayerEntity(engine::Ref<PlayerWeapons> weapons);

  std::vector<QM01::WeaponModel*> WeaponList;
  std::vector<QM01::WeaponTypeModel*> WeaponTypeList;
  QM01::WeaponType CurWeaponTpye = QM01::WeaponType::Pistol;

  // Picked up in this match and not saved; spent before the stored ones.
  int AddGrenadeNum = 0;
  int AddMedkitNum = 0;

  QM01::WeaponModel* CurKnife() const { return m_CurKnife; }
  QM01::WeaponModel* CurAssault() const { return m_CurAssault; }
  QM01::WeaponModel* CurSniper() const { return m_CurSniper; }
  QM01::WeaponModel* CurRPG() const { return m_CurRPG; }
  QM01::WeaponModel* CurPistol() const { return m_CurPistol; }
  // Each setter creates the slot's live weapon and tells the HUD. A missing record leaves the
  // slot as it was.
  void SetCurKnife(QM01::WeaponModel* record);
  void SetCurAssault(QM01::WeaponModel* record);
  void SetCurSniper(QM01::WeaponModel* record);
  void SetCurRPG(QM01::WeaponModel* record);
  void SetCurPistol(QM01::WeaponModel* record);

  int GrenadeNum() const { return m_GrenadeNum; }
  void SetGrenadeNum(int value);
  int MedkitNum() const { return m_MedkitNum; }
  void SetMedkitNum(int value);

  int HelmetDurability() const { return m_HelmetDurability; }
  void SetHelmetDurability(int value);
  float ShoesDurability() const { return m_ShoesDurability; }
  void SetShoesDurability(float value);
  void SupplyHelmetDurability() { SetHelmetDurability(m_MaxHelmetDurability); }
  void SupplyShoesDurability() { SetShoesDurability(static_cast<float>(m_MaxShoesDurability)); }

  int m_MaxHelmetDurability = 100;
  int m_MaxShoesDurability = 100;

 private:
  // Creates the live weapon of a record in a rack slot and announces it; false without a record.
  bool ChangeWeapon(int slot, QM01::WeaponModel* record);
  // The count setters' shared rule: a decrease spends one bonus item first.
  int SpendBonus(int value, int stored, int& bonus) const;

  engine::Ref<PlayerWeapons> weapons_;
  QM01::WeaponModel* m_CurKnife = nullptr;
  QM01::WeaponModel* m_CurAssault = nullptr;
  QM01::WeaponModel* m_CurSniper = nullptr;
  QM01::WeaponModel* m_CurRPG = nullptr;
  QM01::WeaponModel* m_CurPistol = nullptr;
  int m_GrenadeNum = 0;
  int m_MedkitNum = 0;
  int m_HelmetDurability = 0;
  float m_ShoesDurability = 0.0f;
};
