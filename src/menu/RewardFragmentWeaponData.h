#pragma once

namespace QM01 {

// The fragment count of the weapon a fragments reward belongs to, read before the grant.
struct RewardFragmentWeaponData {
  int PreFragmentCnt = 0;
  int UnlockFragmentCnt = 0;
  // Only a weapon still locked is new when the fragments complete it.
  bool LockedBeforeGrant = true;
};

}  // namespace QM01
