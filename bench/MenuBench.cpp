/*
 * Measures the cost of menu frames without a window. The setup resets the engine's shared state,
 * installs an in-memory store, creates the menu's objects from templates and opens two pages, one
 * of them on the pop-up layer. The loop steps the runtime, now and then sending a coin change
 * through the view dispatcher, and keeps each frame's time for a median.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "BenchMain.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourceFolder.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/scene/ObjectCloner.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILayer.h"
#include "framework/ViewDispatcher.h"
#include "framework/mvc/HxMVCApplication.h"
#include "menu/HomePanel.h"
#include "menu/MenuPanel.h"
#include "profile/ViewEnum.h"

namespace {

// A menu frame headless, with the home page and the menu bar open over the menu character and
// its camera: the badges pulse, the backdrop scrolls, the character looks around, and a coin
// change reaches both pages every second. Target: median frame <= 0.2 ms.
void BM_MenuHomeFrame(benchmark::State& state) {
  engine::StaticState::ResetAll();
  engine::Log::SetEnabled(false);
  engine::KeyValueStore::Install(std::make_shared<engine::MemoryStore>());
  engine::SceneFiles::Install();
  engine::SceneObject::Create("HxMVCApplication")
      ->AddComponent<HxFramework::MVC::HxMVCApplication>();
  // A template that does not load is passed over, and the run goes on without its object.
  for (const char* made : {"GameAudioControl", "Menu/Home_Police", "Menu/CameraPoint"}) {
    if (const auto tree = engine::ResourceFolder::Load<engine::ObjectTemplate>(made))
      engine::Instantiate(*tree);
  }
  // This one is created under the panel manager's root, not at the top of the scene like the
  // others.
  if (const auto fly = engine::ResourceFolder::Load<engine::ObjectTemplate>("Menu/FlyCoinManager"))
    engine::Instantiate(*fly,
                        engine::Ref<engine::Transform>(engine::PanelManager::root()->transform()));
  const auto home = engine::PanelManager::Open<QM01::HomePanel>();
  const auto bar = engine::PanelManager::Open<QM01::MenuPanel>(engine::UILayer::PopUp);
  if (!home || !bar) {
    state.SkipWithError("the menu pages did not open");
    return;
  }
  // Sixty frames pass unmeasured, which keeps the first frames after opening out of the samples.
  engine::Runtime::Run(60);
  std::vector<double> frameMs;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    const auto begin = std::chrono::steady_clock::now();
    if (frame % 60 == 0) {
      // The amount differs each time, 2060 at frame 60 and 2120 at frame 120, so a page never gets
      // the same value twice.
      HxFramework::MVC::ViewDispatcher::Instance().Dispatch(
          static_cast<int>(QM01::ViewEnum::PlayerCoinChanged), engine::Payload(2000 + frame));
    }
    engine::Runtime::Step();
    frameMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
            .count());
  }
  std::sort(frameMs.begin(), frameMs.end());
  state.counters["frame_ms_median"] = frameMs.empty() ? 0.0 : frameMs[frameMs.size() / 2];
  // Reads 2 when both pages are still shown after the last frame; a lower value means the median
  // covers less than the full menu.
  state.counters["pages_shown"] = (home->isShown() ? 1 : 0) + (bar->isShown() ? 1 : 0);
  state.counters["tweens"] = engine::Tweens::activeCount();
  engine::StaticState::ResetAll();
}
BENCHMARK(BM_MenuHomeFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

FPS_BENCHMARK_MAIN()
