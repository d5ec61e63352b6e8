/*
 * Looks the attribution key up in the current service settings on each call.
 */
#include "sdk/analytics/Attributionhx.h"

#include "services/ServiceSettings.h"

namespace HxSDK {

std::string Attributionhx::API_KEY() { return services::ServiceSettings::Current().attributionKey; }

}  // namespace HxSDK
