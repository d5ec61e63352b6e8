/*
 * Starts the attribution SDK when its scene object awakes, joining the key from the service
 * settings with the object's own appId and isDebug fields.
 */
#include "sdk/analytics/AttributionSdkSettings.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/AttributionSdk.h"
#include "services/ServiceSettings.h"

ENGINE_COMPONENT(HxSDK::AttributionSdkSettings)

namespace HxSDK {

void AttributionSdkSettings::Awake() {
  const std::string& key = services::ServiceSettings::Current().attributionKey;
  // An empty key only logs a warning; Start is still called with it.
  if (key.empty()) engine::Log::Warning("Attribution: no key in the service settings");
  services::AttributionSdk::Instance().Start(key, appId, isDebug);
}

}  // namespace HxSDK
