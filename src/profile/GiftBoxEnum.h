#pragma once
#include "engine/core/EnumNames.h"

namespace QM01 {

// The three box grades of the lottery, PVE star, ad-reward and PVP map boxes.
enum class GiftBoxEnum : int {
  GoldBox = 0,
  SilverBox = 1,
  IronBox = 2,
};

ENGINE_ENUM_NAMES(GiftBoxEnum, {{GiftBoxEnum::GoldBox, "GoldBox"},
                                {GiftBoxEnum::SilverBox, "SilverBox"},
                                {GiftBoxEnum::IronBox, "IronBox"}})

}  // namespace QM01
