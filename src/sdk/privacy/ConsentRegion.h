#pragma once
#include <string_view>

namespace HxSDK {

// Whether the player is inside the consent region. Unknown counts as inside: asking for consent
// where none is needed is harmless, the reverse is not.
class ConsentRegion {
 public:
  static constexpr int kTimeoutSeconds = 10;

  // Blocking. Only ever asked over https, so the answer cannot be altered on the way; anything
  // but a readable answer from an https address is "inside". The address is a service setting.
  static bool Query(std::string_view url);
  // The answer must be a JSON object whose "is_request_in_eea_or_unknown" is a boolean.
  static bool FromAnswer(std::string_view text);
};

}  // namespace HxSDK
