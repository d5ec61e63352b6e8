/*
 * Copies a daily box's model into the record that the lottery page draws, keeping the reward lines
 * in their order.
 */
#include "menu/LotteryGiftBoxData.h"

namespace QM01 {

LotteryGiftBoxData LotteryGiftBoxData::From(const LotteryGiftBoxModel* model, int threshold) {
  LotteryGiftBoxData box;
  box.EnableOpenLotteryCnt = threshold;
  if (!model) return box;
  box.GiftBoxEnum = model->GiftBoxEnum;
  box.Id = model->Id;
  box.IsOpen = model->IsOpen();
  box.Name = model->BoxName;
  for (const LotteryBoxItemModel& line : model->BoxItemList) {
    GiftBoxRewardItemData& item = box.RewardPropList.emplace_back();
    item.Quality = line.Quality;
    item.RewardItemType = line.RewardItemType;
    item.PropType = line.PropType;
    item.TopNumber = line.TopNumber;
    item.ButtomNumber = line.ButtomNumber;
    item.Probability = line.Probability;
  }
  // EnableOpen is still false here: the threshold is stored but not yet compared with a draw
  // count.
  return box;
}

}  // namespace QM01
