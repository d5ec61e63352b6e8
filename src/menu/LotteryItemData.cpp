/*
 * Turns a row of the lottery table into a reel symbol and adds the picture listed for its item
 * type.
 */
#include "menu/LotteryItemData.h"

#include "data/ResourceConstPath.h"

namespace QM01 {

LotteryItemData LotteryItemData::From(const LotteryItemModel& model) {
  LotteryItemData item;
  item.Id = model.Id;
  item.Probability = model.Probability;
  item.DisplayName = model.Name;
  item.Quality = model.Quality;
  item.PropType = model.ItemType;
  item.RewardCnt = model.Count;
  const auto& sprites = ResourceConstPath::PropSpritePathDic();
  // A type without a listed picture leaves SpritePath as it was.
  if (const auto found = sprites.find(model.ItemType); found != sprites.end())
    item.SpritePath = found->second;
  return item;
}

}  // namespace QM01
