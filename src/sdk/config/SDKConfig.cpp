/*
 * Holds the one current SDKConfig, an SDKConfigImp made on first use, and answers its key and
 * banner-height questions.
 */
#include "sdk/config/SDKConfig.h"

#include <memory>

#include "data/UIUtil.h"
#include "engine/core/StaticState.h"
#include "engine/platform/Screen.h"
#include "sdk/config/SDKConfigImp.h"
#include "services/ServiceSettings.h"

namespace HxSDK::Config {
namespace {

std::unique_ptr<SDKConfig>& instance() {
  static std::unique_ptr<SDKConfig>* const slot = [] {
    auto* made = new std::unique_ptr<SDKConfig>();
    // A static-state reset empties the slot, and the next Instance call builds a new object.
    engine::StaticState::Register([made] { made->reset(); });
    return made;
  }();
  return *slot;
}

// The constant exists for its initializer's side effect, handing UIUtil a height source. The
// lambda looks the config up at each call, so it follows a Reset.
const bool kBannerHeightGiven =
    (UIUtil::SetBannerAreaHeightSource([] { return SDKConfig::Instance().GetBannerAreaHeight(); }),
     true);

}  // namespace

SDKConfig& SDKConfig::Instance() {
  std::unique_ptr<SDKConfig>& current = instance();
  if (!current) current = std::make_unique<SDKConfigImp>();
  return *current;
}

// Destroys the earlier object, so a reference kept from Instance is no longer valid.
void SDKConfig::Reset() { instance() = std::make_unique<SDKConfigImp>(); }

std::string SDKConfig::MediationKey() const {
  return MediationKey_ ? *MediationKey_ : services::ServiceSettings::Current().mediationKey;
}

float SDKConfig::GetBannerAreaHeight() const {
  // The casts keep the fraction: 1920 by 1080 gives 1.78 and the first height, 1024 by 768 gives
  // 1.33 and the pad height.
  const float aspect =
      static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  return aspect > 1.6f ? MoveHeight_Android() : MoveHeight_Android_Pad();
}

}  // namespace HxSDK::Config
