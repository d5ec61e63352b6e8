#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "profile/PVEGiftBoxModel.h"
#include "profile/PVELevelModel.h"

namespace QM01 {

// The PVE levels of the level table and the three chapter star boxes, built on first use. Level
// numbers are 1-based; a number outside the list, or a missing box, makes an operation do nothing.
class PVELevelProxy : public HxFramework::Singleton<PVELevelProxy> {
 public:
  // Each round of boxes needs this many more stars than the round before.
  static constexpr int kStarsPerRound = 90;

  PVELevelProxy();

  // Level n is at position n - 1.
  const std::vector<PVELevelModel*>& LeveList() const { return leveList_; }
  PVEGiftBoxModel* IronBox() const { return iron_.get(); }
  PVEGiftBoxModel* SilverBox() const { return silver_.get(); }
  PVEGiftBoxModel* GoldBox() const { return gold_.get(); }

  // Unlocks the level after the current one.
  void UnLockNextLevelLevel();
  // Whether a level numbered curLeveId + 1 exists.
  bool CheckLevelExist(int curLeveId) const;
  // Empty when the current level is not in the list.
  std::string GetCurLevelName() const;
  // nullptr when the new current level is not in the list.
  PVELevelModel* SetCurLevelToNextLevel();
  void OpenGiftBox(GiftBoxEnum giftBoxEnum);
  // Once all three boxes are open: closes them for the next round with higher thresholds.
  void ReflashGiftBox();
  void LevelIsReceiveCoin(int levelId);

 private:
  PVELevelModel* Level(int levelId) const;
  std::unique_ptr<PVEGiftBoxModel>& Slot(GiftBoxEnum giftBoxEnum);

  std::vector<std::unique_ptr<PVELevelModel>> records_;
  std::vector<PVELevelModel*> leveList_;
  std::unique_ptr<PVEGiftBoxModel> iron_;
  std::unique_ptr<PVEGiftBoxModel> silver_;
  std::unique_ptr<PVEGiftBoxModel> gold_;
};

}  // namespace QM01
