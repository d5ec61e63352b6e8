#include "sdk/SdkTools.h"

#include "engine/core/StaticState.h"
#include "engine/platform/ShippedFiles.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/HxLog.h"
#include "sdk/cloud/CloudMgr.h"
#include "sdk/counters/Daily.h"
#include "services/AnalyticsService.h"
#include "services/AttributionSdk.h"
#include "services/StatsSdk.h"

namespace HxSDK {

namespace {

// The path is allocated once and never freed, so the pointer held by the reset callback stays
// valid.
std::filesystem::path& dataFolder() {
  static std::filesystem::path* const folder = [] {
    auto* made = new std::filesystem::path();
    engine::StaticState::Register([made] { made->clear(); });
    return made;
  }();
  return *folder;
}

}  // namespace

std::string SdkTools::GetDataFilePath(std::string_view fileName) {
  const std::filesystem::path& folder = dataFolder();
  const std::filesystem::path file =
      folder.empty() ? engine::ShippedFiles::Path(fileName) : folder / fileName;
  return "file://" + file.string();
}

void SdkTools::SetDataFolder(std::filesystem::path folder) { dataFolder() = std::move(folder); }

void SdkTools::AdRevenue(double revenue, std::string_view adUnit, std::string_view adNetwork,
                         std::string_view placement, std::string_view adFormat,
                         Config::MediationEnum mediationEnum) {
  HxLog::Log("AdRevenue");
  // Zero revenue is still reported.
  if (revenue < 0) return;
  const std::string platform(engine::EnumNames<Config::MediationEnum>::Name(mediationEnum));
  services::AttributionSdk::Instance().LogAdRevenue({platform, "USD", revenue, std::string(adUnit),
                                                     std::string(adNetwork),
                                                     std::string(placement)});
  // Nothing is queued here: a report made too early skips this service for good.
  if (CloudMgr::Instance().CloudInitialized) {
    const services::AnalyticsParameters parameters = {{"ad_platform", platform},
                                                      {"ad_source", std::string(adNetwork)},
                                                      {"ad_unit_name", std::string(adUnit)},
                                                      {"ad_format", std::string(adFormat)},
                                                      {"currency", std::string("USD")},
                                                      {"value", revenue}};
    services::AnalyticsService& service = services::AnalyticsService::Instance();
    // One impression makes three events, or four when NewPlayer24HoursEvent() is true, all with
    // the same value, so adding revenue across the names counts it repeatedly.
    service.LogEvent("ad_impression_max", parameters);
    service.LogEvent("ad_impression", parameters);
    service.LogEvent("ad_impression_is", parameters);
    if (Daily::Instance().NewPlayer24HoursEvent())
      service.LogEvent("ad_impression_24h", parameters);
  }
  services::StatsSdk::Instance().NewDesignEvent("ad_revenue", nlohmann::ordered_json::object(),
                                                revenue);
}

}  // namespace HxSDK
