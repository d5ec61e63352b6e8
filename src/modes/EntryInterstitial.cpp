#include "modes/EntryInterstitial.h"

#include "engine/core/EnumNames.h"
#include "engine/store/KeyValueStore.h"
#include "hud/GamePanel.h"
#include "sdk/SDKMgr.h"

namespace QM01 {

bool EntryInterstitial::StartMatch(HxSDK::Ad::InterstitialPos pos,
                                   const std::function<void()>& launch) {
  auto& store = engine::KeyValueStore::Current();
  const engine::Ref<HxSDK::SDKMgr> sdk = HxSDK::SDKMgr::Instance();
  if (store.HasKey("StartInterstitial") && QM05::GamePanel::IsShowAdToPlayGame() && sdk) {
    sdk->ShowInterstitial(engine::EnumNames<HxSDK::Ad::InterstitialPos>::Name(pos), launch, false,
                          0.0f);
    return true;
  }
  store.SetInt("StartInterstitial", 0);
  launch();
  return false;
}

}  // namespace QM01
