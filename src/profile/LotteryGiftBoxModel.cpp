/*
 * Keeps the opened flag of one lottery box in step with the key-value store. The constructor loads
 * it, and SetIsOpen saves each change and tells the views.
 */
#include "profile/LotteryGiftBoxModel.h"

#include <utility>

#include "engine/store/KeyValueStore.h"
#include "framework/ViewDispatcher.h"
#include "profile/ViewEnum.h"

namespace QM01 {
namespace {

// The box name is part of the key: "GoldBox" gives "LotteryGiftBoxModelGoldBox_IsOpen". Renaming a
// box therefore loses its saved flag.
std::string OpenKey(const std::string& boxName) {
  return "LotteryGiftBoxModel" + boxName + "_IsOpen";
}

}  // namespace

LotteryGiftBoxModel::LotteryGiftBoxModel(int id, std::string boxName)
    : Id(id), BoxName(std::move(boxName)) {
  // Uses the member BoxName, since the parameter has been moved from. A key never saved reads as
  // closed.
  isOpen_ = engine::KeyValueStore::Current().GetInt(OpenKey(BoxName), 0) == 1;
}

void LotteryGiftBoxModel::SetIsOpen(bool value) {
  // Member and store are updated before the dispatch, so a listener that asks IsOpen gets the new
  // value.
  isOpen_ = value;
  engine::KeyValueStore::Current().SetInt(OpenKey(BoxName), value ? 1 : 0);
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(
      static_cast<int>(ViewEnum::LotteryGiftBoxIsOpenChanged), GiftBoxEnum);
}

}  // namespace QM01
