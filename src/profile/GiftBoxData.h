#pragma once
#include <string>

#include "profile/GiftBoxEnum.h"

namespace QM01 {

// A box row of the ad-reward table, kept raw for the features that build their own boxes from it.
struct GiftBoxData {
  std::string Name;
  std::string PropSring;
  std::string DisplayName;
  GiftBoxEnum BoxEnum = GiftBoxEnum::GoldBox;
};

}  // namespace QM01
