#pragma once
#include <string_view>

namespace engine {

// Passes addresses the game opens to the desktop's opener; only https ones, so no address a
// remote file supplied can start a local program or open a local file.
class DesktopUrlOpener {
 public:
  static bool IsAllowed(std::string_view url);
  static void Open(std::string_view url);
};

}  // namespace engine
