#include "LongPlayAds.h"

LongPlayAds::LongPlayAds(std::uint32_t seed, float failShare)
    : random_(seed), failShare_(failShare) {}

void LongPlayAds::ShowReward(Action reward, std::string_view, bool, std::string_view) {
  ++asked_;
  if (std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) < failShare_) {
    ++failed_;
    return;
  }
  if (reward) reward();
}
