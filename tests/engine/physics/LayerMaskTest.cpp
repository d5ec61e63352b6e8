/*
 * Checks how LayerMask maps layer numbers 0 to 31 to names and back, and how it turns a list of
 * names into a bit mask. The table of names is shared static state, so the fixture reads it out,
 * installs a small one for the test body and writes the old one back on destruction. Lookups that
 * find nothing give -1 or an empty string.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/physics/LayerMask.h"

using engine::LayerMask;
using engine::LayerName;

// The engine knows only the names it is given; each test gives its own and puts back the game's.
class LayerMaskTest : public ::testing::Test {
 protected:
  LayerMaskTest() {
    for (int layer = 0; layer < 32; ++layer) saved_[layer] = LayerMask::LayerToName(layer);
    LayerMask::SetNames(kNames);
  }
  ~LayerMaskTest() override {
    std::array<LayerName, 32> table;
    // Layers without a name go back as entries with an empty name.
    for (int layer = 0; layer < 32; ++layer) table[layer] = {layer, saved_[layer]};
    LayerMask::SetNames(table);
  }

  static constexpr std::array<LayerName, 4> kNames{
      {{0, "Ground"}, {7, "Crates"}, {20, "Walls"}, {31, "Sky"}}};

 private:
  std::array<std::string, 32> saved_;
};

TEST_F(LayerMaskTest, NamesMapToLayersBothWays) {
  for (const auto& [layer, name] : kNames) {
    EXPECT_EQ(LayerMask::NameToLayer(name), layer) << name;
    EXPECT_EQ(LayerMask::LayerToName(layer), name) << layer;
  }
  EXPECT_EQ(LayerMask::NameToLayer("walls"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(5), "");
  EXPECT_EQ(LayerMask::LayerToName(-1), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
}

TEST_F(LayerMaskTest, MaskHasABitPerKnownName) {
  EXPECT_EQ(LayerMask::GetMask({"Ground"}), 1);
  // The shift to bit 31 is done unsigned and then cast, since that is the sign bit of the int
  // mask.
  EXPECT_EQ(LayerMask::GetMask({"Crates", "Sky"}), (1 << 7) | static_cast<int>(1u << 31));
  EXPECT_EQ(LayerMask::GetMask({"Walls", "Nonsense"}), 1 << 20);
  EXPECT_EQ(LayerMask::GetMask({}), 0);
}

TEST_F(LayerMaskTest, ANewTableReplacesTheOldAndKeepsTheFirstOfDoubledEntries) {
  // Layer 3 keeps Water over Lava, the name Water stays with 3 so 4 gets none, and 40 and -1 fall
  // outside 0 to 31.
  const std::array<LayerName, 5> table{
      {{3, "Water"}, {3, "Lava"}, {4, "Water"}, {40, "Beyond"}, {-1, "Below"}}};
  LayerMask::SetNames(table);
  EXPECT_EQ(LayerMask::NameToLayer("Ground"), -1);
  EXPECT_EQ(LayerMask::NameToLayer("Water"), 3);
  EXPECT_EQ(LayerMask::NameToLayer("Lava"), -1);
  EXPECT_EQ(LayerMask::LayerToName(4), "");
  EXPECT_EQ(LayerMask::NameToLayer("Beyond"), -1);
  EXPECT_EQ(LayerMask::NameToLayer("Below"), -1);
}
