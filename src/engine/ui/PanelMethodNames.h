#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The listener methods each panel class answers to by name (UIPanel::ListenerMethod), declared
// once beside the class, so a layout's `click=` and `change=` are checked when the layout is
// read rather than when the panel first opens.
class PanelMethodNames {
 public:
  // Returns true, for use in a namespace-scope initialiser.
  static bool Declare(std::string_view panel, std::vector<std::string> methods);
  // Whether the panel class declared `method`.
  static bool Has(std::string_view panel, std::string_view method);
};

}  // namespace engine
