#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Sequence.h"

namespace HxSDK::Tools {

// Fetches the bytes behind an address for the self-promotion cache.
class HttpDownload {
 public:
  using Callback = std::function<void(std::optional<std::vector<std::uint8_t>>)>;

  // A hung server must not hold the caller forever: past this the request fails.
  static constexpr int kDefaultTimeoutSeconds = 30;

  // Run by the caller on its own component. getData is called once: with the whole body, or
  // with nothing on a network error, an error status, a cut body or the time-out.
  engine::Sequence GetData(std::string uri, Callback getData) const;

  int timeoutSeconds = kDefaultTimeoutSeconds;

 private:
  // Static, so the sequence does not point back at a helper its caller may drop.
  static engine::Sequence Fetch(std::string uri, Callback getData, int timeoutSeconds);
};

}  // namespace HxSDK::Tools
