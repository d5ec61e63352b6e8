#pragma once
#include <string>

namespace QM01 {

// A weapon's fragment progress as one box adds to it.
struct GiftBoxRewardFragmentData {
  // The weapon's fragments before this box.
  int PreFragmentCnt = 0;
  int AddFramentCnt = 0;
  // The fragments that unlock the weapon.
  int UnLockFragmentCnt = 0;
  std::string WeaponSpritePath;
};

}  // namespace QM01
