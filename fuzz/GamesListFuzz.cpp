#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ads/selfads/SelfAdsXml.h"
#include "engine/core/Log.h"

// Any bytes as a games list handed in from outside: games, a version or a refusal, never a
// crash, and a list fit to cache always parses whole.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (engine::Log::SetEnabled(false), true);
  (void)quiet;
  using HxSDK::SelfAds::SelfAdsXml;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t games = 0;
  try {
    SelfAdsXml::Parse(text, [&](HxSDK::SelfAds::SelfAdPtr ad) { games += ad->Name.size() > 0; });
  } catch (const SelfAdsXml::Error&) {
  }
  try {
    (void)SelfAdsXml::Version(text);
  } catch (const SelfAdsXml::Error&) {
  }
  if (!SelfAdsXml::RemoteFault(text)) {
    // Fit to cache means no fault anywhere in the document: every picture it names is a plain
    // file name (a game may name none and shows the default).
    const auto named = [](const std::string& picture) {
      return picture.empty() || SelfAdsXml::IsPictureName(picture);
    };
    SelfAdsXml::Parse(text, [&named](HxSDK::SelfAds::SelfAdPtr ad) {
      if (!named(ad->Icon) || !named(ad->Image)) __builtin_trap();
    });
  }
  return 0;
}
