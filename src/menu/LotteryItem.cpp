/*
 * Finds the cell's pictures by widget name on creation and drops the references on clearing;
 * choosing the symbol and its quality frame is left to other code.
 */
#include "menu/LotteryItem.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_COMPONENT(QM01::LotteryItem)

namespace QM01 {

void LotteryItem::OnCreate() {
  Background = FindWidget<engine::Image>("Background");
  QuatityBlue = FindWidget<engine::Image>("QuatityBlue");
  QuatityPurple = FindWidget<engine::Image>("QuatityPurple");
  QuatityGold = FindWidget<engine::Image>("QuatityGold");
  ItemImg = FindWidget<engine::Image>("ItemImg");
}

void LotteryItem::Clear() {
  Background = {};
  QuatityBlue = {};
  QuatityPurple = {};
  QuatityGold = {};
  ItemImg = {};
}

}  // namespace QM01
