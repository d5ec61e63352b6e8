#include <gtest/gtest.h>

#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "sdk/loading/GameLoadPanel.h"
#include "support/GameTest.h"

namespace {

class Splash : public GameTest {};

// The menu scene loads behind the logo and comes up only once the logo has faded in and out.
TEST_F(Splash, HoldsTheMenuSceneUntilTheLogoHasPlayedAndSurvivesItsLoad) {
  engine::Instantiate(engine::ResourceFolder::Load<engine::ObjectTemplate>("GameLoadPanel"));
  const engine::Ref<GameLoadPanel> splash = GameLoadPanel::Instance();
  ASSERT_TRUE(splash && splash->LogoImg);
  Step(60 * 2);
  EXPECT_NE(engine::SceneManager::GetActiveScene().name, "UIScene");
  EXPECT_GT(splash->LogoImg->color.a, 0.5f);
  Step(60 * 2);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "UIScene");
  EXPECT_TRUE(splash);
  EXPECT_LT(splash->LogoImg->color.a, 0.05f);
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
