#pragma once
#include <string>

#include "services/ServiceLog.h"

namespace services {

// One paid impression as the attribution SDK takes it.
struct AdRevenueRecord {
  std::string mediationPlatform;
  std::string currency;
  double revenue = 0.0;
  std::string adUnit;
  std::string adNetwork;
  std::string placement;
};

// The attribution SDK: started with its key and application id, then told of ad revenue.
class AttributionSdk {
 public:
  AttributionSdk() : log_("attribution") {}

  static AttributionSdk& Instance();

  // The key itself is never recorded: only whether one was given.
  void Start(const std::string& devKey, std::string appId, bool debug);
  bool isStarted() const { return started_; }
  void LogAdRevenue(const AdRevenueRecord& record);

  ServiceLog& log() { return log_; }

 private:
  bool started_ = false;
  ServiceLog log_;
};

}  // namespace services
