#pragma once
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ads/selfads/SelfAd.h"

namespace HxSDK::SelfAds {

// The games list document: root GamesConfig with its Version and the games under Games, one
// element per game whose children name the fields.
class SelfAdsXml {
 public:
  // A fault in a document; `type` names its kind for the trace records.
  class Error : public std::runtime_error {
   public:
    Error(std::string type, const std::string& message)
        : std::runtime_error(message), type(std::move(type)) {}
    std::string type;
  };
  using AddSelfAd = std::function<void(SelfAdPtr)>;

  // Hands over each game in document order. A fault throws Error after the games before it were
  // handed over; the game being read is dropped.
  static void Parse(std::string_view xmlData, const AddSelfAd& add);
  // The document's version; throws Error when it has none or it is not an integer.
  static int Version(std::string_view xmlData);
  // Why a downloaded list must not replace the cached one, or nothing when it is fit: a version,
  // every game named with a package, weights finite and not negative, and each picture it names
  // a plain file name with an https address or none.
  static std::optional<std::string> RemoteFault(std::string_view xmlData);
  // A file name for the SDK's folder: no folders, no "..", not the list's own cache file.
  static bool IsPictureName(std::string_view name);
  // https, or loopback http while tests allow it (engine::SecureAddress).
  static bool IsPictureUrl(std::string_view url);
  // Invariant number text, with signs before or after, parentheses for negatives, thousands
  // separators, an exponent and the currency sign.
  static std::optional<float> ParseWeight(std::string_view text);
};

}  // namespace HxSDK::SelfAds
