#include <gtest/gtest.h>

#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "sdk/loading/GameLoadPanel.h"
#include "support/GameTest.h"

namespace {

class Splash : public GameTest {};

// The menu scene loads behind the logo and comes up only once the logo has faded in and out;
// the menu's root then removes the splash.
TEST_F(Splash, HoldsTheMenuSceneUntilTheLogoHasPlayedAndTheMenuRemovesIt) {
  engine::Instantiate(engine::ResourceFolder::Load<engine::ObjectTemplate>("GameLoadPanel"));
  const engine::Ref<GameLoadPanel> splash = GameLoadPanel::Instance();
  ASSERT_TRUE(splash && splash->LogoImg);
  Step(60 * 2);
  EXPECT_NE(engine::SceneManager::GetActiveScene().name, "UIScene");
  EXPECT_GT(splash->LogoImg->color.a, 0.5f);
  float logoAlpha = 1.0f;
  for (int frame = 0; frame < 60 * 2 && engine::SceneManager::GetActiveScene().name != "UIScene";
       ++frame) {
    logoAlpha = splash->LogoImg->color.a;
    Step();
  }
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "UIScene");
  EXPECT_LT(logoAlpha, 0.05f);
  Step();
  EXPECT_FALSE(splash);
}

// The window opens on the boot scene, which shows the splash, not a black screen.
TEST_F(Splash, TheBootSceneShowsItAndLeadsToTheMenu) {
  engine::SceneManager::LoadScene("Boot");
  Step(1);
  const engine::Ref<GameLoadPanel> splash = GameLoadPanel::Instance();
  ASSERT_TRUE(splash && splash->LoadImg && splash->BlackImg && splash->LogoImg);
  Step(60 * 4);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "UIScene");
}

}  // namespace
