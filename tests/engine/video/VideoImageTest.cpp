#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "engine/window/WindowFixture.h"

namespace {

using engine::Color;
using engine::Vector2;

// The aiming clip drawn at twice its size: canvas point of a pixel of the 320 x 180 picture.
Vector2 OnScreen(float x, float y) { return {2 * x - 320, 180 - 2 * y}; }

const Color kBackground{0x34 / 255.0f, 0x49 / 255.0f, 0x5e / 255.0f, 1.0f};
const Color kTarget{0xc0 / 255.0f, 0x39 / 255.0f, 0x2b / 255.0f, 1.0f};

class VideoImageTest : public WindowFixture {};

TEST_F(VideoImageTest, PicturesReachTheScreenAndFollowTheClock) {
  auto canvas = MakeCanvas();
  auto& image = Widget<engine::Image>(canvas, "Video", {0, 0}, {640, 360});
  auto player = image.gameObject().AddComponent<engine::VideoPlayer>();
  player->SetUrl(engine::Application::streamingAssetsPath() + "/1.mp4");

  // The crosshair starts at the left and drifts onto the target.
  const Vector2 crosshairAtStart = OnScreen(66, 89);
  engine::Screenshot shot = Frame();
  EXPECT_TRUE(Near(CanvasPixel(shot, OnScreen(4, 4)), kBackground, 0.05f));
  EXPECT_TRUE(Near(CanvasPixel(shot, OnScreen(220, 70)), kTarget, 0.05f));
  EXPECT_TRUE(Near(CanvasPixel(shot, crosshairAtStart), Color::white(), 0.1f));

  shot = Frame(150);
  EXPECT_GT(player->time(), 2.4);
  EXPECT_TRUE(Near(CanvasPixel(shot, crosshairAtStart), kBackground, 0.05f));
  EXPECT_TRUE(Near(CanvasPixel(shot, OnScreen(218, 89)), Color::white(), 0.1f));
}

}  // namespace
