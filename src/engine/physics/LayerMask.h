#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Layer names of this game and masks built from them. Layers are 0..31; a mask has bit i set
// for layer i.
class LayerMask {
 public:
  static int GetMask(std::initializer_list<std::string_view> names);
  // -1 for a name that is not in the table.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
};

}  // namespace engine
