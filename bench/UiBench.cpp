/*
 * Times four UI costs without drawing anything: opening and closing panels, advancing tweens,
 * routing a touch through a canvas, and simulating particle effects. Each benchmark first resets
 * the engine's global state, then builds its own objects, and drives the system under test
 * directly from the timed loop. None of them cleans up at its end, so a new benchmark here must
 * also start with Clean, or it inherits the objects, tweens and panels of the one before.
 */
#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/platform/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Tweens.h"

using namespace engine;

// The panel of content/Resources/UI/TestBenchPanel.json: 20 buttons with labels, 20 images.
class TestBenchPanel : public UIPanel {
 public:
  static constexpr std::string_view Name = "TestBenchPanel";
  // Empty because the panel has no fields of its own to describe.
  static void Describe(Fields&) {}
};
ENGINE_COMPONENT(TestBenchPanel)

namespace {

void Clean() {
  StaticState::ResetAll();
  Log::ClearSinks();
}

// Opens and closes 60 panels of 40 widgets, one after another, with the frame that destroys them.
void BM_OpenClose60Panels(benchmark::State& state) {
  Clean();
  // Called only for its effect, with the result dropped, so that any first-use work on the root
  // stays out of the timed loop.
  PanelManager::root();
  for (auto _ : state) {
    for (int i = 0; i < 60; ++i) {
      PanelManager::Open<TestBenchPanel>(UILayer::PopUp);
      PanelManager::Close<TestBenchPanel>();
      // The step belongs inside the inner loop: each closed panel gets its frame before the next
      // one opens, so closed panels do not pile up.
      Runtime::Step();
    }
  }
  state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_OpenClose60Panels)->Unit(benchmark::kMillisecond);

// Target: <= 0.2 ms per frame for 1,000 running tweens.
void BM_Tweens1000(benchmark::State& state) {
  Clean();
  Ref<SceneObject> holder = SceneObject::Create("Holder");
  // Sized once and never resized, because each tween's getter and setter keep a raw pointer to
  // their element; growing the vector could move the elements and leave those pointers dangling.
  std::vector<float> values(1000);
  for (int i = 0; i < 1000; ++i) {
    float* v = &values[i];
    // A duration of 1e9 seconds outlasts any run: at 1/60 s an update it would take 6e10 updates
    // to finish. All 1,000 tweens therefore stay running, and i % 25 gives each of 25 ease values
    // 40 of them.
    Tweens::To<float>([v] { return *v; }, [v](const float& x) { *v = x; }, 1.0f, 1e9f)
        ->SetEase(static_cast<Ease>(i % 25))
        .SetTarget(*holder);
  }
  for (auto _ : state) Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_Tweens1000)->Unit(benchmark::kMicrosecond);

// Target: <= 50 us for one pointer event routed through a canvas of 500 widgets.
void BM_RouteEvent500(benchmark::State& state) {
  Clean();
  Ref<SceneObject> root = SceneObject::Create("Canvas");
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>();
  EventSystem& events = *root->AddComponent<EventSystem>();
  int clicks = 0;
  for (int i = 0; i < 500; ++i) {
    Ref<SceneObject> w = SceneObject::Create("W" + std::to_string(i));
    w->transform().SetParent(Ref<Transform>(root->transform()), false);
    RectTransform& rect = *w->AddComponent<RectTransform>();
    rect.SetSizeDelta({50, 30});
    // Lays the widgets out in 25 columns and 20 rows, from (-600, -340) for i = 0 to (600, 306)
    // for i = 499. Widget 262, at column 12 and row 10, has offset (0, 0).
    rect.SetAnchoredPosition(
        {static_cast<float>(i % 25) * 50 - 600, static_cast<float>(i / 25) * 34 - 340});
    w->AddComponent<Image>();
    w->AddComponent<Button>()->onClick.AddListener([&clicks] { ++clicks; });
  }
  const Vector2 at{640, 360};
  bool down = false;
  for (auto _ : state) {
    // Press and release alternate, so each iteration routes one event and a full click takes two.
    // Both use touch id 0, which makes them the same finger.
    down = !down;
    Input::Feed({{Touch{0, down ? TouchPhase::Began : TouchPhase::Ended, at, {}}}, {}, {}, {}, {}});
    // The order is fixed: the touch is fed, then sampled, and only then processed by the event
    // system.
    Input::Sample();
    events.Process();
  }
  benchmark::DoNotOptimize(clicks);
}
BENCHMARK(BM_RouteEvent500)->Unit(benchmark::kMicrosecond);

// Ten victory-banner effects at once (bursts of eighty sparks every 1.8 s, a trickle between),
// one frame of their simulation. Target: <= 20 us.
void BM_ParticleEffects10(benchmark::State& state) {
  Clean();
  Ref<SceneObject> root = SceneObject::Create("Canvas");
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>();
  std::vector<ParticleEffect*> effects;
  for (int i = 0; i < 10; ++i) {
    Ref<SceneObject> w = SceneObject::Create("Sparks" + std::to_string(i));
    w->transform().SetParent(Ref<Transform>(root->transform()), false);
    w->AddComponent<RectTransform>()->SetSizeDelta({520, 150});
    ParticleEffect& effect = *w->AddComponent<ParticleEffect>();
    // Different seeds keep the ten effects from being copies of one another, while each stays the
    // same from run to run.
    effect.seed = i + 1;
    effect.burstCount = 80;
    effect.burstInterval = 1.8f;
    effect.emissionRate = 12.0f;
    // The longest life equals the burst interval of 1.8 s, so one burst has died out by the time
    // the next arrives.
    effect.lifetime = {0.9f, 1.8f};
    effect.gravity = 420.0f;
    effect.sizeOverLifetime = {1.0f, 0.7f, 0.2f};
    effect.Play();
    effects.push_back(&effect);
  }
  int live = 0;
  for (auto _ : state) {
    // Cleared each iteration, so the counter reports the particles alive after the last frame and
    // not a running total. It shows how much work that frame's simulation had.
    live = 0;
    for (ParticleEffect* effect : effects) {
      effect->Simulate(1.0f / 60.0f);
      live += effect->particleCount();
    }
  }
  state.counters["live_particles"] = live;
}
BENCHMARK(BM_ParticleEffects10)->Unit(benchmark::kMicrosecond);

}  // namespace

FPS_BENCHMARK_MAIN()
