#pragma once
#include "profile/PVPBaseInfo.h"

namespace QM01 {

// The player's row of a roster; name, avatar, flag and trophies come from the profile.
class PVPPlayerInfoModel : public PVPBaseInfo {
 public:
  bool IsWin() const { return isWin_; }
  // Every assignment moves the win streak.
  void SetIsWin(bool value);

 private:
  bool isWin_ = false;
};

}  // namespace QM01
