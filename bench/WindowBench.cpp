#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <exception>
#include <string>

#include "BenchMain.h"
#include "MatchRunner.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/window/FrameRenderer.h"
#include "engine/window/Screenshot.h"
#include "engine/window/Window.h"

using namespace engine;

namespace {

constexpr int kHudWidgets = 160;

// Builds a HUD-like panel of exactly `budget` widgets out of the HUD's kinds.
class HudBuilder {
 public:
  explicit HudBuilder(int budget) : budget_(budget) {
    root_ = SceneObject::Create("BenchHud");
    root_->AddComponent<RectTransform>();
    root_->AddComponent<Canvas>()->sortingOrder = 1;
    root_->AddComponent<CanvasScaler>()->SetReferenceResolution({1280, 720});
  }

  int left() const { return budget_; }

  Ref<SceneObject> Add(const Ref<SceneObject>& parent, const std::string& name, Vector2 at,
                       Vector2 size) {
    --budget_;
    Ref<SceneObject> object = SceneObject::Create(name);
    object->transform().SetParent(Ref<Transform>((parent ? parent : root_)->transform()), false);
    RectTransform& rect = *object->AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return object;
  }

  Image& AddImage(const Ref<SceneObject>& parent, Vector2 at, Vector2 size, Color color) {
    Image& image = *Add(parent, "Image", at, size)->AddComponent<Image>();
    image.SetSprite("UI/TestSprite");
    image.color = color;
    return image;
  }

  Text& AddText(const Ref<SceneObject>& parent, Vector2 at, Vector2 size, const std::string& s) {
    Text& text = *Add(parent, "Text", at, size)->AddComponent<Text>();
    text.text = s;
    text.fontSize = 18;
    text.alignment = TextAnchor::MiddleCenter;
    return text;
  }

  // A button: its image and its label.
  void AddButton(Vector2 at, const std::string& label) {
    Image& image = AddImage({}, at, {96, 40}, {0.25f, 0.3f, 0.4f, 0.85f});
    image.gameObject().AddComponent<Button>();
    AddText(Ref<SceneObject>(image.gameObject()), {0, 0}, {90, 36}, label);
  }

  // A slider: track, fill and knob.
  void AddSlider(Vector2 at, float value) {
    Image& track = AddImage({}, at, {200, 16}, {0.1f, 0.1f, 0.1f, 0.8f});
    const Ref<SceneObject> trackObject(track.gameObject());
    Slider& slider = *track.gameObject().AddComponent<Slider>();
    Image& fill = AddImage(trackObject, {0, 0}, {0, 0}, {0.9f, 0.6f, 0.1f, 1.0f});
    fill.rectTransform().SetAnchors({0, 0}, {1, 1});
    Image& knob = AddImage(trackObject, {0, 0}, {24, 32}, Color::white());
    slider.fillRect = Ref<RectTransform>(fill.rectTransform());
    slider.handleRect = Ref<RectTransform>(knob.rectTransform());
    slider.SetValue(value);
  }

  // A masked list (the kill feed, the reels): a window over taller content rows.
  void AddMaskedList(Vector2 at, int rows) {
    Image& view = AddImage({}, at, {220, 110}, {0, 0, 0, 0.4f});
    view.gameObject().AddComponent<RectMask>();
    ScrollRect& scroll = *view.gameObject().AddComponent<ScrollRect>();
    const Ref<SceneObject> content = Add(Ref<SceneObject>(view.gameObject()), "Content", {0, 0},
                                         {220, 40.0f * static_cast<float>(rows)});
    scroll.content = Ref<RectTransform>(*content->GetComponent<RectTransform>());
    for (int row = 0; row < rows; ++row) {
      AddText(content, {0, 60.0f - 40.0f * static_cast<float>(row)}, {210, 36},
              "Player" + std::to_string(row) + " > Bot" + std::to_string(row + 3));
    }
  }

  // Sparks rising from a point: the object turns its forward axis up the screen.
  void AddParticles(Vector2 at) {
    const Ref<SceneObject> object = Add({}, "Sparks", at, {10, 10});
    object->transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    ParticleSystem& sparks = *object->AddComponent<ParticleSystem>();
    sparks.startSpeed = 90.0f;
    sparks.startSize = 12.0f;
    sparks.startLifetime = 1.0f;
    sparks.emissionRate = 15.0f;
    sparks.startColor = {1.0f, 0.85f, 0.2f, 0.9f};
  }

 private:
  Ref<SceneObject> root_;
  int budget_;
};

// Images (radar, icons, filled bars), texts, buttons, sliders, masked lists and particles, about
// in the proportions of the match HUD.
void MakeHud() {
  HudBuilder hud(kHudWidgets);
  for (int i = 0; i < 4; ++i) {  // 4 x (1 + 1 + 4 rows) = 24
    hud.AddMaskedList({-500.0f + 330.0f * static_cast<float>(i), 280}, 4);
  }
  for (int i = 0; i < 6; ++i) {  // 6 x 3 = 18
    hud.AddSlider({-520.0f + 210.0f * static_cast<float>(i), 200}, 0.15f * static_cast<float>(i));
  }
  for (int i = 0; i < 16; ++i) {  // 16 x 2 = 32
    hud.AddButton({-560.0f + 150.0f * static_cast<float>(i % 8), -220.0f - 50.0f * (i / 8)},
                  "Btn " + std::to_string(i));
  }
  for (int i = 0; i < 4; ++i) hud.AddParticles({-450.0f + 300.0f * static_cast<float>(i), 0});
  for (int i = 0; hud.left() > 0; ++i) {  // the rest: icons, bars and counters
    const Vector2 at{-580.0f + 85.0f * static_cast<float>(i % 14),
                     140.0f - 45.0f * static_cast<float>(i / 14)};
    if (i % 2 == 0) {
      Image& image = hud.AddImage({}, at, {70, 36}, Color::white());
      if (i % 6 == 0) {
        image.type = ImageType::Filled;
        image.SetFillAmount(0.6f);
      }
    } else {
      hud.AddText({}, at, {80, 36}, "x" + std::to_string(i * 7));
    }
  }
}

constexpr int kWarmFrames = 120;
constexpr int kMeasuredFrames = 300;

// A 5-against-5 team match on a real map, played by the match runner, under a 160-widget HUD,
// drawn at 1280x720 in a hidden window (the offscreen driver needs no display). One iteration is
// one whole frame, finished by the GL driver before the clock stops; "fps" is the rate. Run it
// again with LP_NUM_THREADS=1 (scripts/bench does) for the one-thread figure; the label names the
// renderer's threads.
void BM_MatchWithHudFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Log::SetEnabled(false);
  WindowSettings settings;
  settings.hidden = true;
  try {
    Window window(settings);
    FrameRenderer renderer;
    MatchRunOptions options;
    options.map = "Cargoship";
    options.maxSeconds = static_cast<float>(kWarmFrames + kMeasuredFrames + 10) / 60.0f;
    const char* shot = std::getenv("FPS_BENCH_SCREENSHOT");
    int frame = 0;
    bool measured = false;
    options.afterFrame = [&] {
      ++frame;
      if (frame == 1) {
        window.SyncSize();  // the runner's fresh start forgot the screen's size
        MakeHud();
      }
      renderer.Render(window.width(), window.height());
      // Two seconds in, the bots are out of their spawns and the particles are live.
      if (frame == kWarmFrames && shot)
        Screenshot::Capture(window.width(), window.height()).WritePng(shot);
      window.Present();
      // The software driver queues whole frames; the clock stops when this one is on screen.
      glFinish();
      if (frame >= kWarmFrames && !measured) measured = !state.KeepRunning();
    };
    MatchRunner(options).Run();
    if (!measured) state.SkipWithError("the match ended before its frames were measured");
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  const char* threads = std::getenv("LP_NUM_THREADS");
  state.SetLabel(threads ? std::string("renderer threads: ") + threads
                         : "renderer threads: default");
}
BENCHMARK(BM_MatchWithHudFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kMeasuredFrames);

}  // namespace

FPS_BENCHMARK_MAIN()
