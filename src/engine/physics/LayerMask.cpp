#include "engine/physics/LayerMask.h"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::array<std::pair<int, std::string_view>, 9> kNames{{
    {0, "Default"},
    {1, "Breakable"},
    {10, "Player"},
    {11, "PlayerBody"},
    {13, "Terrorist"},
    {15, "NpcBody"},
    {27, "Loot"},
    {29, "Police"},
    {31, "World"},
}};

}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

int LayerMask::NameToLayer(std::string_view name) {
  for (const auto& [layer, text] : kNames) {
    if (text == name) return layer;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  for (const auto& [index, text] : kNames) {
    if (index == layer) return std::string(text);
  }
  return {};
}

}  // namespace engine
