/*
 * Copies a profile star box into a plain value, rewards included, so that the page can be drawn
 * without going back to the model.
 */
#include "modes/PVEGiftBoxData.h"

#include "profile/PVEGiftBoxModel.h"

namespace QM01 {

PVEGiftBoxData PVEGiftBoxData::From(const PVEGiftBoxModel& model) {
  PVEGiftBoxData box;
  box.Id = model.Id();
  box.Name = model.Name();
  box.GiftBoxEnum = model.GiftBoxEnum();
  box.IsOpened = model.IsOpened();
  box.OpenStarCnt = model.OpenStarCnt();
  // The model may have no item list; the copy's list then stays empty.
  if (const auto& items = model.ItemList()) {
    for (const GiftBoxRewardItemModel& item : *items) {
      box.ItemList.push_back({item.RewardItemType, item.PropType, item.TopNumber, item.ButtomNumber,
                              item.Probability, item.Quality});
    }
  }
  return box;
}

}  // namespace QM01
