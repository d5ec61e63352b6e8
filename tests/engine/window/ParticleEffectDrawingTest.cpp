#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/RectMask.h"

namespace {

using engine::Color;
using engine::Image;
using engine::ParticleEffect;
using engine::Vector2;

class ParticleEffectDrawingTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    canvas = MakeCanvas();
  }

  // Canvas pixels in the box (centre, half size) brighter than the background.
  static int LitPixels(const engine::Screenshot& shot, Vector2 centre, Vector2 half) {
    int lit = 0;
    for (float y = centre.y - half.y; y < centre.y + half.y; y += 2.0f) {
      for (float x = centre.x - half.x; x < centre.x + half.x; x += 2.0f) {
        if (CanvasPixel(shot, {x, y}).r > 0.5f) ++lit;
      }
    }
    return lit;
  }

  engine::Ref<engine::SceneObject> canvas;
};

// A burst of sparks over a dark banner: the sprite shows, scattered round the centre, well
// beyond a single dot.
TEST_F(ParticleEffectDrawingTest, ABurstOfSparksDrawsItsPicturesAroundTheWidget) {
  Widget<Image>(canvas, "Banner", {0, 0}, {600, 300}).color = Color{0.1f, 0.1f, 0.2f, 1};
  ParticleEffect& sparks = Widget<ParticleEffect>(canvas, "Sparks", {0, 0}, {400, 100});
  sparks.sprite = engine::Sprite::Load("UI/Effect/Spark");
  ASSERT_TRUE(sparks.sprite);
  sparks.seed = 11;
  sparks.burstCount = 40;
  sparks.startSpeed = {100.0f, 300.0f};
  sparks.startSize = {30.0f, 40.0f};
  sparks.lifetime = {2.0f, 2.0f};
  sparks.color = Color{1.0f, 0.9f, 0.4f, 1.0f};
  sparks.Play();
  const engine::Screenshot shot = Frame(20);  // a third of a second of flight
  EXPECT_GT(LitPixels(shot, {0, 0}, {300, 150}), 200);
  EXPECT_GT(LitPixels(shot, {-150, 0}, {150, 150}), 0) << "sparks flew left";
  EXPECT_GT(LitPixels(shot, {150, 0}, {150, 150}), 0) << "sparks flew right";
  EXPECT_EQ(LitPixels(shot, {500, 300}, {80, 50}), 0) << "nothing reached the corner";
}

// The effect draws where its widget stands among its siblings and is cut by the masks above.
TEST_F(ParticleEffectDrawingTest, SparksDrawInCanvasOrderAndInsideTheirMask) {
  Image& window = Widget<Image>(canvas, "Window", {0, 0}, {200, 200});
  window.color = Color::blue();
  window.gameObject().AddComponent<engine::RectMask>();
  ParticleEffect& sparks = Widget<ParticleEffect>(
      engine::Ref<engine::SceneObject>(window.gameObject()), "Sparks", {0, 0}, {10, 10});
  sparks.burstCount = 0;
  sparks.startSpeed = {0.0f, 0.0f};
  sparks.startSize = {400.0f, 400.0f};  // twice the window: only the mask keeps it inside
  sparks.lifetime = {5.0f, 5.0f};
  sparks.color = Color::red();
  sparks.Emit(1);
  Widget<Image>(engine::Ref<engine::SceneObject>(window.gameObject()), "Cover", {60, 60}, {40, 40})
      .color = Color::green();
  const engine::Screenshot shot = Frame();
  EXPECT_TRUE(Near(CanvasPixel(shot, {0, 0}), Color::red(), 0.05f));
  EXPECT_TRUE(Near(CanvasPixel(shot, {60, 60}), Color::green())) << "a later sibling covers it";
  EXPECT_TRUE(Near(CanvasPixel(shot, {150, 0}), Color::black())) << "the mask cut it";
}

}  // namespace
