// From the program's start to the menu's first pages opening, in the window, on a launch whose
// first-launch prompts were answered before: the splash holds 3 s of real time, and the target
// is that hold plus 0.5 s at most.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "BenchMain.h"
#include "ads/AdLayer.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/MemoryStore.h"
#include "engine/window/GameWindow.h"
#include "menu/UIController.h"

namespace {

using Clock = std::chrono::steady_clock;

// The save of a player who has launched the game and answered its prompts.
std::shared_ptr<engine::MemoryStore> ReturningPlayersSave() {
  auto save = std::make_shared<engine::MemoryStore>();
  save->SetString("NewPlayer", "");
  save->SetInt("InitSDKFirst", 0);
  save->SetInt("ChooseLanguage", 1);
  save->SetInt("ChooseCY", 1);
  return save;
}

void StartToTheMenuPages(benchmark::State& state) {
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    engine::StaticState::ResetAll();
    engine::KeyValueStore::Install(ReturningPlayersSave());
    engine::Log::ClearSinks();
    HxSDK::Ad::AdLayer::Register();
    engine::SceneFiles::Install();
    engine::WindowSettings settings;
    settings.hidden = true;
    engine::GameWindow game(settings);
    engine::SceneManager::LoadScene(0);
    Clock::time_point last = Clock::now();
    const auto frame = [&] {
      game.window().PumpEvents();
      game.window().FeedInput();
      const Clock::time_point now = Clock::now();
      engine::FrameLoop::RunFrame(std::chrono::duration<float>(now - last).count());
      last = now;
      game.window().Present();
    };
    const auto opened = [] {
      const engine::Ref<QM01::UIController> root = engine::FindObjectOfType<QM01::UIController>();
      return root && root->IsAppOpened();
    };
    while (!opened() && Clock::now() - start < std::chrono::seconds(30)) frame();
    // The pages open in the next frame's sequences and take taps from the frame after on.
    const bool open = opened();
    if (open) frame();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    state.counters["seconds"] = seconds;
    if (!open) state.SkipWithError("the menu's first pages never opened");
    engine::ObjectRegistry::DestroyNonPersistent();
    engine::ObjectRegistry::DestroyScene(engine::ObjectRegistry::kPersistentScene);
  }
}

BENCHMARK(StartToTheMenuPages)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

FPS_BENCHMARK_MAIN()
