/*
 * Logs the SDK's start and its paid impressions. LogAdRevenue does not look at started_, so
 * revenue reported before Start is recorded too, under the mediation platform's name.
 */
#include "services/AttributionSdk.h"

#include "services/StandIn.h"

namespace services {

AttributionSdk& AttributionSdk::Instance() { return StandIn<AttributionSdk>(); }

void AttributionSdk::Start(const std::string& devKey, std::string appId, bool debug) {
  started_ = true;
  log_.Record("call", "Start",
              {{"hasKey", !devKey.empty()}, {"appId", std::move(appId)}, {"debug", debug}});
}

void AttributionSdk::LogAdRevenue(const AdRevenueRecord& record) {
  log_.Record("revenue", record.mediationPlatform,
              {{"currency", record.currency},
               {"revenue", record.revenue},
               {"adUnit", record.adUnit},
               {"adNetwork", record.adNetwork},
               {"placement", record.placement}});
}

}  // namespace services
