/*
 * Loads the loading scene and follows its loader frame by frame until the counter is full and the
 * test scene has taken over.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneManager.h"
#include "menu/MenuTest.h"
#include "menu/VelmorLoadScene.h"

namespace {

class TestSceneLoader : public MenuTest {};

TEST_F(TestSceneLoader, CountsOnePerFrameToAHundredThenLetsTheTestSceneIn) {
  engine::SceneManager::LoadScene("TestLoadScene");
  Step();
  const engine::Ref<QM01::VelmorLoadScene> loader =
      engine::FindObjectOfType<QM01::VelmorLoadScene>();
  ASSERT_TRUE(loader);
  ASSERT_TRUE(loader->slider);
  ASSERT_TRUE(loader->TxtSchedule);
  int frames = 0;
  int last = 0;
  // The reference turns false once the loader is destroyed with its scene, which ends the loop;
  // 300 frames is the limit.
  for (; frames < 300 && loader; ++frames) {
    // One as a frame's sequences run and one at its end at most.
    ASSERT_LE(loader->currentProgress - last, 2);
    last = loader->currentProgress;
    // A frame may advance by two and pass over 37, so this check runs only if that value is seen.
    if (last == 37) {
      EXPECT_EQ(loader->TxtSchedule->text, "37/100");
      EXPECT_FLOAT_EQ(loader->slider->value(), 0.37f);
    }
    Step();
  }
  EXPECT_EQ(last, 100);
  // At two per frame at most, 100 takes at least 50 frames.
  EXPECT_GE(frames, 50);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "TestGameScene");
}

}  // namespace
