#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "services/AdUnitBehaviour.h"

namespace services {

// The mediation network's behaviour: how long it takes to start, and how each unit fills. Shipped
// in "AdNetwork.json"; units the file does not name behave as its "Default".
struct AdNetworkSettings {
  float initSeconds = 1.0f;
  std::uint32_t seed = 1;
  bool inGdprRegion = true;
  // The network's own consent form reports an error instead of showing.
  bool consentFormFails = false;
  AdUnitBehaviour fallback;
  std::map<std::string, AdUnitBehaviour, std::less<>> units;

  const AdUnitBehaviour& For(std::string_view adUnitId) const;

  static const AdNetworkSettings& Current();
  static void Install(AdNetworkSettings settings);
  // A malformed text is logged with `what` and changes nothing.
  static AdNetworkSettings Parse(std::string_view text, std::string_view what);
  static AdNetworkSettings Load(const std::filesystem::path& file);
};

}  // namespace services
