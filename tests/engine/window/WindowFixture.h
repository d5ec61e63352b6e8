#pragma once
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/FrameRenderer.h"
#include "engine/window/ScreenClear.h"
#include "engine/window/Screenshot.h"
#include "engine/window/Window.h"
#include "support/EngineTest.h"

// A hidden 1280x720 window (SDL's offscreen driver in CI) whose renderer draws every frame. The
// window is opened once for the whole test program, and the software GL driver rasterises on
// the calling thread: with its pool of worker threads the leak checker's thread walk at exit
// crashes in sanitized builds.
class WindowFixture : public EngineTest {
 protected:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  void SetUp() override {
    EngineTest::SetUp();
    setenv("LP_NUM_THREADS", "0", 0);
    static engine::Window* const shared =
        new engine::Window(engine::WindowSettings{"test", kWidth, kHeight, false, true});
    window = shared;
    // A test may have drawn in a window of its own since.
    window->MakeCurrent();
    window->SyncSize();
    renderer = std::make_unique<engine::FrameRenderer>();
    engine::FrameLoop::AddHook(engine::FramePhase::Render,
                               [this] { renderer->Render(window->width(), window->height()); });
  }

  void TearDown() override {
    EngineTest::TearDown();
    renderer.reset();
  }

  // Runs frames and reads back the last one.
  engine::Screenshot Frame(int frames = 1) {
    Step(frames);
    return engine::Screenshot::Capture(window->width(), window->height());
  }

  // A root canvas at scale 1 (canvas space = screen pixels, centre at the screen's centre).
  engine::Ref<engine::SceneObject> MakeCanvas(int sortingOrder = 0) {
    auto object = engine::SceneObject::Create("Canvas");
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return object;
  }

  template <class T>
  T& Widget(const engine::Ref<engine::SceneObject>& parent, const std::string& name,
            engine::Vector2 position, engine::Vector2 size) {
    auto object = engine::SceneObject::Create(name);
    object->transform().SetParent(engine::Ref<engine::Transform>(parent->transform()), false);
    engine::RectTransform& rect = *object->AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return *object->AddComponent<T>();
  }

  // Screen pixel (from the top-left, as the screenshot counts) of a canvas point.
  static engine::Color CanvasPixel(const engine::Screenshot& shot, engine::Vector2 canvasPoint) {
    return shot.At(static_cast<int>(canvasPoint.x + kWidth / 2.0f),
                   static_cast<int>(kHeight / 2.0f - canvasPoint.y));
  }

  static bool Near(engine::Color a, engine::Color b, float tolerance = 0.03f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
  }

  engine::Window* window = nullptr;
  std::unique_ptr<engine::FrameRenderer> renderer;
};
