#pragma once
#include <string_view>

namespace HxSDK::Tools {

// The package-name grammar of the phone platform: two or more dot-separated segments, each a
// letter followed by letters, digits or underscores. Ids go into store addresses and share texts,
// so anything else (a query, a fragment, another scheme) is refused before it gets there.
class PackageId {
 public:
  static constexpr std::size_t kMaxLength = 255;

  static bool IsValid(std::string_view id);
};

}  // namespace HxSDK::Tools
