#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/LayerMask.h"

using engine::LayerMask;

TEST(LayerMaskTest, NamesMapToLayersBothWays) {
  const std::pair<const char*, int> table[] = {
      {"Default", 0},  {"Breakable", 1}, {"Player", 10}, {"PlayerBody", 11}, {"Terrorist", 13},
      {"NpcBody", 15}, {"Loot", 27},     {"Police", 29}, {"World", 31}};
  for (const auto& [name, layer] : table) {
    EXPECT_EQ(LayerMask::NameToLayer(name), layer) << name;
    EXPECT_EQ(LayerMask::LayerToName(layer), name) << layer;
  }
  EXPECT_EQ(LayerMask::NameToLayer("world"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(5), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
}

TEST(LayerMaskTest, MaskHasABitPerKnownName) {
  EXPECT_EQ(LayerMask::GetMask({"Default"}), 1);
  EXPECT_EQ(LayerMask::GetMask({"Terrorist", "World"}), (1 << 13) | (1 << 31));
  EXPECT_EQ(LayerMask::GetMask({"World", "Nonsense"}), 1 << 31);
  EXPECT_EQ(LayerMask::GetMask({}), 0);
}
