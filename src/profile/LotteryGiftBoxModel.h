#pragma once
#include <string>
#include <vector>

#include "profile/GiftBoxEnum.h"
#include "profile/LotteryBoxItemModel.h"

namespace QM01 {

// One of the three lottery boxes that open after enough spins in a day.
class LotteryGiftBoxModel {
 public:
  // Loads the saved opened flag of the box named `boxName`.
  LotteryGiftBoxModel(int id, std::string boxName);

  int Id = 0;
  QM01::GiftBoxEnum GiftBoxEnum = QM01::GiftBoxEnum::GoldBox;
  std::string BoxName;
  std::vector<LotteryBoxItemModel> BoxItemList;

  bool IsOpen() const { return isOpen_; }
  void SetIsOpen(bool value);

 private:
  bool isOpen_ = false;
};

}  // namespace QM01
