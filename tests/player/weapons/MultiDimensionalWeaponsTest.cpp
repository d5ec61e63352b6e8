/*
 * Loads the gun templates shipped in the content folder and checks that an entry finds its flash,
 * smoke and shell points under the instantiated model. The first test walks the folder on disk, so
 * a newly added model is covered without touching the code. The second checks that the same
 * accessors come back empty when the entry has no model.
 */
#include "player/weapons/MultiDimensionalWeapons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ContentDir.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/GameTest.h"

namespace {

class MultiDimensionalWeaponsTest : public GameTest {};

// Every shipped gun model carries the points the body hands to the weapons.
TEST_F(MultiDimensionalWeaponsTest, EveryGunModelHasItsMuzzleSmokeAndShellPoints) {
  const std::filesystem::path folder =
      std::filesystem::path(FPS_CONTENT_DIR) / "Resources" / "Weapon3D";
  int guns = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    const std::string name = file.path().stem().string();
    // The resource path is built from the file's stem, so everything in this folder must load as a
    // template under that name.
    auto tmpl = engine::ResourceFolder::Load<engine::ObjectTemplate>("Weapon3D/" + name);
    ASSERT_TRUE(tmpl) << name;
    MultiDimensionalWeapons entry;
    entry.weaponObject = engine::Instantiate(tmpl);
    if (!entry.weaponObject->transform().Find("Barrel")) continue;  // blades and the grenade
    ++guns;
    ASSERT_TRUE(entry.muzzleFlashRenderer()) << name;
    EXPECT_FALSE(entry.muzzleFlashRenderer()->enabled()) << name << ": the flash starts hidden";
    EXPECT_TRUE(entry.muzzleSmokePos()) << name;
    EXPECT_TRUE(entry.shellEjectPos()) << name;
    EXPECT_EQ(entry.muzzleSmokePos(), entry.muzzleSmokePos()) << "cached";
  }
  // The floor keeps the test from passing on skipped models alone, as it would if the guns lost
  // their Barrel child.
  EXPECT_GE(guns, 30);
  EXPECT_TRUE(engine::ResourceFolder::Load<engine::ObjectTemplate>("Weapon3D/AWP"));
}

TEST_F(MultiDimensionalWeaponsTest, AnEntryWithoutModelHasNoPoints) {
  MultiDimensionalWeapons entry;
  EXPECT_FALSE(entry.muzzleFlashRenderer());
  EXPECT_FALSE(entry.muzzleSmokePos());
  EXPECT_FALSE(entry.shellEjectPos());
}

}  // namespace
