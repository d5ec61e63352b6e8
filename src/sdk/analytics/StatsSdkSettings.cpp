/*
 * Hands the template's build and log switch to the stats SDK in Awake; StatsSdkScript initializes
 * it in Start.
 */
#include "sdk/analytics/StatsSdkSettings.h"

#include "engine/scene/ComponentRegistry.h"
#include "services/StatsSdk.h"

ENGINE_COMPONENT(HxSDK::StatsSdkSettings)

namespace HxSDK {

void StatsSdkSettings::Awake() { services::StatsSdk::Instance().Configure(build, verboseLog); }

}  // namespace HxSDK
