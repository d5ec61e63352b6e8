#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SceneLook.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::SceneLook;
using engine::SceneObject;

class SceneLookTest : public EngineTest {
 protected:
  engine::Ref<engine::Camera> MakeCamera(Color background, float depth) {
    auto camera = SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->backgroundColor = background;
    camera->depth = depth;
    return camera;
  }
};

// A scene without settings keeps its first screen camera's background as the whole sky (a
// camera drawing into a texture is not the screen's); settings replace it, clamped to sense;
// the first enabled directional light is the sun.
TEST_F(SceneLookTest, SettingsOrTheBackgroundAndTheSun) {
  auto panel = MakeCamera(Color::red(), -5);
  panel->targetTexture = std::make_shared<engine::RenderTexture>(64, 64);
  MakeCamera(Color{0.2f, 0.4f, 0.6f, 0.0f}, 0);
  auto point = SceneObject::Create("Lamp")->AddComponent<engine::Light>();
  auto sunObject = SceneObject::Create("Sun");
  sunObject->transform().SetEulerAngles({90, 0, 0});
  auto sun = sunObject->AddComponent<engine::Light>();
  sun->type = engine::LightType::Directional;
  sun->intensity = 1.3f;

  SceneLook look = SceneLook::ForScene();
  EXPECT_EQ(look.skyColor, Color(0.2f, 0.4f, 0.6f, 1.0f));
  EXPECT_EQ(look.horizonColor, look.skyColor);
  EXPECT_NEAR(look.sunDirection.y, -1.0f, 1e-5f) << "straight down";
  EXPECT_FLOAT_EQ(look.sunIntensity, 1.3f);

  auto settings = SceneObject::Create("Look")->AddComponent<engine::RenderSettings>();
  settings->skyColor = Color::blue();
  settings->shadowStrength = 3.0f;
  settings->fogDensity = -1.0f;
  look = SceneLook::ForScene();
  EXPECT_EQ(look.skyColor, Color::blue());
  EXPECT_FLOAT_EQ(look.shadowStrength, 1.0f);
  EXPECT_FLOAT_EQ(look.fogDensity, 0.0f);
  EXPECT_FLOAT_EQ(look.sunIntensity, 1.3f) << "the sun still comes from the light";
}

}  // namespace
