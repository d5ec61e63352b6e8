#include "LongPlayAds.h"

LongPlayAds::LongPlayAds(std::uint32_t seed, float failShare)
    : random_(seed), failShare_(failShare) {}

bool LongPlayAds::Fails() {
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) < failShare_;
}
