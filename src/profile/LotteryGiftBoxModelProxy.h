#pragma once
#include <memory>

#include "framework/Singleton.h"
#include "profile/LotteryGiftBoxModel.h"

namespace QM01 {

// The lottery's copper, silver and gold boxes, from the first rows of the ad-reward table. A box
// whose row is missing is nullptr and takes no part in the operations.
class LotteryGiftBoxModelProxy : public HxFramework::Singleton<LotteryGiftBoxModelProxy> {
 public:
  LotteryGiftBoxModelProxy();

  LotteryGiftBoxModel* GoldLotterBoxModel() const { return gold_.get(); }
  LotteryGiftBoxModel* SilverLotterBoxModel() const { return silver_.get(); }
  // The box of the row named IronBox.
  LotteryGiftBoxModel* CopperLotterBoxModel() const { return copper_.get(); }

  void SetGiftBoxIsOpen(GiftBoxEnum giftBoxEnum);
  void ResetAllGiftBox();
  // Whether a box that today's spins have reached is still closed.
  bool CheckGiftBoxEnableOpen() const;

 private:
  std::unique_ptr<LotteryGiftBoxModel>& Slot(GiftBoxEnum giftBoxEnum);

  std::unique_ptr<LotteryGiftBoxModel> gold_;
  std::unique_ptr<LotteryGiftBoxModel> silver_;
  std::unique_ptr<LotteryGiftBoxModel> copper_;
};

}  // namespace QM01
