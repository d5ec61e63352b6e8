/*
 * Passes design event names on to the shared stats SDK.
 */
#include "sdk/analytics/StatsEvent.h"

#include <utility>

#include "services/StatsSdk.h"

namespace HxSDK {

void StatsEvent::Event(std::string eventName) {
  services::StatsSdk::Instance().NewDesignEvent(std::move(eventName));
}

}  // namespace HxSDK
