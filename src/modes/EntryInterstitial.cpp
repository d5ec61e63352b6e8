#include "modes/EntryInterstitial.h"

#include "engine/core/EnumNames.h"
#include "engine/core/StaticState.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UILayer.h"
#include "hud/GamePanel.h"
#include "sdk/SDKMgr.h"

namespace QM01 {

namespace {

// True from the ad's request until its continuation runs.
bool& AdPending() {
  static bool pending = false;
  static const bool registered = [] {
    engine::StaticState::Register([] { pending = false; });
    return true;
  }();
  (void)registered;
  return pending;
}

}  // namespace

bool EntryInterstitial::StartMatch(HxSDK::Ad::InterstitialPos pos,
                                   const std::function<void()>& launch, Veil veil) {
  // A second start while the first waits for its ad would launch the match twice.
  if (AdPending()) return true;
  auto& store = engine::KeyValueStore::Current();
  const engine::Ref<HxSDK::SDKMgr> sdk = HxSDK::SDKMgr::Instance();
  if (store.HasKey("StartInterstitial") && QM05::GamePanel::IsShowAdToPlayGame() && sdk) {
    AdPending() = true;
    sdk->ShowInterstitial(
        engine::EnumNames<HxSDK::Ad::InterstitialPos>::Name(pos),
        [launch, veil] {
          AdPending() = false;
          if (veil == Veil::AfterAd)
            engine::PanelManager::OpenPanel("InsertAdPanel", engine::UILayer::Common, nullptr);
          launch();
        },
        false, 0.0f);
    return true;
  }
  store.SetInt("StartInterstitial", 0);
  launch();
  return false;
}

}  // namespace QM01
