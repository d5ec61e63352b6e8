#pragma once

namespace QM01 {

// The fragment count of the weapon a fragments reward belongs to, read before the grant.
struct RewardFragmentWeaponData {
  int PreFragmentCnt = 0;
  int UnlockFragmentCnt = 0;
};

}  // namespace QM01
