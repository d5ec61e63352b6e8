/*
 * Initializes the shared stats SDK from Start and from the consent handlers, which make the same
 * call whatever the answer, so Initialize can be called several times in one run.
 */
#include "sdk/analytics/StatsSdkScript.h"

#include "engine/scene/ComponentRegistry.h"
#include "services/StatsSdk.h"

ENGINE_COMPONENT(HxSDK::StatsSdkScript)

namespace HxSDK {

void StatsSdkScript::Start() {
  services::StatsSdk& sdk = services::StatsSdk::Instance();
  sdk.Initialize();
  // Nothing in the game reads the second SDK's remote values.
  sdk.OnRemoteConfigsUpdated([] {});
}

void StatsSdkScript::TrackingConsentNotDetermined() { services::StatsSdk::Instance().Initialize(); }
void StatsSdkScript::TrackingConsentRestricted() { services::StatsSdk::Instance().Initialize(); }
void StatsSdkScript::TrackingConsentDenied() { services::StatsSdk::Instance().Initialize(); }
void StatsSdkScript::TrackingConsentAuthorized() { services::StatsSdk::Instance().Initialize(); }

}  // namespace HxSDK
