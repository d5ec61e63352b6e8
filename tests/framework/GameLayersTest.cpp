/*
 * Pins the layer numbers and names that game code and the engine must agree on, checking the
 * game's table against the engine's lookups in both directions. It then checks that masks built
 * from numbers equal masks built from names, and which layers count as side bodies.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/physics/LayerMask.h"
#include "framework/GameLayers.h"

using HxFramework::GameLayers;

// The layers game content and code rely on, with the names casts ask the engine for.
TEST(GameLayersTest, TheEngineKnowsEveryGameLayerByItsName) {
  const std::set<int> used{0, 1, 2, 8, 9, 10, 11, 12, 13, 14, 15, 18, 22, 27, 28, 29, 31};
  std::set<int> named;
  std::set<std::string> names;
  for (const auto& [layer, name] : GameLayers::Table()) {
    // Both containers are sets and drop duplicates, so two layers sharing a name would leave names
    // smaller than used.
    named.insert(layer);
    names.emplace(name);
    EXPECT_EQ(engine::LayerMask::NameToLayer(name), layer) << name;
    EXPECT_EQ(engine::LayerMask::LayerToName(layer), name) << layer;
  }
  EXPECT_EQ(named, used);
  EXPECT_EQ(names.size(), used.size());
}

TEST(GameLayersTest, SidesAndWorldKeepTheirLayers) {
  EXPECT_EQ(engine::LayerMask::GetMask({"Terrorist", "World"}),
            GameLayers::Mask({GameLayers::Terrorist, GameLayers::World}));
  // Police is bit 29 and World is bit 31. The shifts are unsigned because bit 31 is the sign bit
  // of a 32-bit int.
  EXPECT_EQ(GameLayers::Mask({GameLayers::Police, GameLayers::World}),
            static_cast<int>((1u << 29) | (1u << 31)));
  EXPECT_EQ(engine::LayerMask::NameToLayer("NpcBody"), 15);
  EXPECT_EQ(engine::LayerMask::NameToLayer("Loot"), 27);
  EXPECT_EQ(GameLayers::Mask({}), 0);
  EXPECT_EQ(GameLayers::WorldMask, engine::LayerMask::GetMask({"World"}));
  EXPECT_EQ(GameLayers::BodiesAndWorldMask,
            engine::LayerMask::GetMask({"Terrorist", "Police", "World"}));
}

TEST(GameLayersTest, OnlyTheTwoSidesCountAsSideBodies) {
  for (const auto& [layer, name] : GameLayers::Table())
    EXPECT_EQ(GameLayers::IsSideBody(layer), layer == 13 || layer == 29) << name;
}
