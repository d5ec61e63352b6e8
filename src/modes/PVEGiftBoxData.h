#pragma once
#include <string>
#include <vector>

#include "menu/GiftBoxRewardItemData.h"
#include "profile/GiftBoxEnum.h"

namespace QM01 {

class PVEGiftBoxModel;

// One chapter star box as the level panel shows it, copied from the profile.
struct PVEGiftBoxData {
  int Id = 0;
  std::string Name;
  QM01::GiftBoxEnum GiftBoxEnum = QM01::GiftBoxEnum::IronBox;
  bool IsOpened = false;
  // Total stars the box needs.
  int OpenStarCnt = 0;
  std::vector<GiftBoxRewardItemData> ItemList;

  static PVEGiftBoxData From(const PVEGiftBoxModel& model);
};

}  // namespace QM01
