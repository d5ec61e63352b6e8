#pragma once
#include <vector>

#include "modes/PVEGiftBoxData.h"
#include "modes/PVELevelData.h"

namespace QM01 {

// What the level panel shows, owned by its mediator.
struct PVEPageData {
  // Level n at position n - 1.
  std::vector<PVELevelData> LevelList;
  PVEGiftBoxData IronBox;
  PVEGiftBoxData SilverBox;
  PVEGiftBoxData GoldBox;
  int CurLevelId = 1;
  int CurCoinCnt = 0;
  int MaxUnLockLevelId = 1;
  int TotalStarCnt = 0;
  // How many times all three boxes have been opened.
  int GiftBoxObtainRound = 0;

  // The level of that id, or nullptr when there is none.
  PVELevelData* Level(int levelId);
  const PVELevelData* Level(int levelId) const;
  void SumStars();
};

}  // namespace QM01
