/*
 * Keeps one process-wide table of 32 layer names and answers lookups in both directions. SetNames
 * replaces the whole table; masks are built by looking up each name, so names must be set before
 * they are used.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <utility>

namespace engine {

namespace {

using Table = std::array<std::string, 32>;

// By layer; "" for an unnamed one. Not part of the state tests reset: the game sets it once.
Table& Names() {
  static Table names;
  return names;
}

int NameToLayerIn(const Table& table, std::string_view name) {
  // Unnamed layers hold "", so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int layer = 0; layer < 32; ++layer) {
    if (table[layer] == name) return layer;
  }
  return -1;
}

}  // namespace

void LayerMask::SetNames(std::span<const LayerName> names) {
  Table table;
  for (const LayerName& entry : names) {
    if (entry.layer < 0 || entry.layer >= 32 || entry.name.empty()) continue;
    // Given {3, "A"}, {3, "B"}, {5, "A"}, only the first entry is kept.
    if (!table[entry.layer].empty() || NameToLayerIn(table, entry.name) >= 0) continue;
    table[entry.layer] = entry.name;
  }
  Names() = std::move(table);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    // Names on layers 0 and 3 give 1 | 8 = 9; unknown names add nothing.
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

int LayerMask::NameToLayer(std::string_view name) { return NameToLayerIn(Names(), name); }

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return {};
  return Names()[layer];
}

}  // namespace engine
