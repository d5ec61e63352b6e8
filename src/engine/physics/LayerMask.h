#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct LayerName {
  int layer = 0;
  std::string_view name;
};

// Layer names and masks built from them. Layers are 0..31; a mask has bit i set for layer i. The
// engine names no layer itself: the game hands it its table.
class LayerMask {
 public:
  // Replaces the table; names are copied. A layer or name listed twice keeps its first entry.
  static void SetNames(std::span<const LayerName> names);
  static int GetMask(std::initializer_list<std::string_view> names);
  // -1 for a name that is not in the table.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
};

}  // namespace engine
