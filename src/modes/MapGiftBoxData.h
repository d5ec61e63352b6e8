#pragma once
#include <string>
#include <vector>

#include "menu/GiftBoxRewardItemData.h"
#include "profile/GiftBoxEnum.h"

namespace QM01 {

// A team map's MVP box as the map page holds it: a copy of the profile's box and its item rows.
struct MapGiftBoxData {
  int Id = 0;
  std::string Name;
  ::QM01::GiftBoxEnum GiftBoxEnum = ::QM01::GiftBoxEnum::GoldBox;
  std::vector<GiftBoxRewardItemData> ItemList;
  int MapId = 0;
  bool IsOpened = false;
};

}  // namespace QM01
