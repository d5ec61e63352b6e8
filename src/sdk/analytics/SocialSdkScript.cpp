/*
 * Activates the social SDK at once when it is already initialized, and otherwise initializes it
 * first and activates it from the completion callback.
 */
#include "sdk/analytics/SocialSdkScript.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/SocialSdk.h"

ENGINE_COMPONENT(HxSDK::SocialSdkScript)

namespace HxSDK {

void SocialSdkScript::Awake() {
  services::SocialSdk& sdk = services::SocialSdk::Instance();
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  sdk.Init(
      [] {
        services::SocialSdk& social = services::SocialSdk::Instance();
        // This callback also runs when initialization failed, so the state is asked again before
        // activation.
        if (social.IsInitialized()) {
          social.ActivateApp();
          social.SetAdvertiserTrackingEnabled(true);
        } else {
          engine::Log::Info("Failed to Initialize the Social SDK");
        }
      },
      [](bool gameShown) { engine::Time::SetTimeScale(gameShown ? 1.0f : 0.0f); });
}

}  // namespace HxSDK
