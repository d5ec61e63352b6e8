#pragma once
#include <string_view>

namespace QM01 {

// Resource folders the menu's item pictures load from.
struct AssetConstPath {
  static constexpr std::string_view LotteryItemSpritePath = "Props/";
};

}  // namespace QM01
