/*
 * Measures the cost of HUD frames without a window or a real match. The setup installs an
 * in-memory store and the scene files, opens the panel, and builds a player, a camera and bots.
 * Each iteration then feeds touches, sends the HUD its updates, partly through the view dispatcher
 * and partly by calls on the mediator's object, and steps the runtime once. Frame times are
 * collected by hand so that a median can be reported beside the benchmark's own mean.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Payload.h"
#include "engine/core/StaticState.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/ViewDispatcher.h"
#include "framework/mvc/HxMVCApplication.h"
#include "hud/GamePanel.h"
#include "hud/GamePanelMediator.h"
#include "hud/ViewEnum.h"
#include "profile/WeaponType.h"

namespace {

using engine::Payload;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;
using List = std::vector<Payload>;
using QM05::ViewEnum;

// The dispatcher is keyed by int, so the enum value is cast; without a payload argument an empty
// one is sent.
void Raise(ViewEnum id, const Payload& payload = {}) {
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(static_cast<int>(id), payload);
}

// Averages two opposite corners, which gives the middle of the rectangle wherever its pivot lies.
// The widget needs a RectTransform, as the result of GetComponent is used unchecked.
Vector2 Centre(const QM05::GamePanel& hud, std::string_view widget) {
  const auto corners =
      hud.Widget(widget)->gameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// The HUD's part of a 5-against-5 team match frame, alone in the frame loop: the stick and the
// look finger dragged, the fire button held, a full kill feed, and what a match tells the HUD in
// a frame (the magazine, the crosshair, its colour, the clock, the health bar, the scores, a kill
// a second), with the nine bots on the radar, the five enemies' markers ahead and the health bar
// of the one under the crosshair. Target: median frame <= 0.1 ms.
void BM_HudMatchFrame(benchmark::State& state) {
  engine::StaticState::ResetAll();
  engine::Log::SetEnabled(false);
  engine::KeyValueStore::Install(std::make_shared<engine::MemoryStore>());
  engine::SceneFiles::Install();
  engine::SceneObject::Create("HxMVCApplication")
      ->AddComponent<HxFramework::MVC::HxMVCApplication>();
  const engine::Ref<QM05::GamePanel> hud = engine::PanelManager::Open<QM05::GamePanel>();
  if (!hud) {
    state.SkipWithError("the HUD did not open");
    return;
  }
  engine::Runtime::Step();
  const engine::Ref<engine::SceneObject> player = engine::SceneObject::Create("Player");
  const engine::Ref<engine::SceneObject> eye = engine::SceneObject::Create("Eye");
  eye->tag = "MainCamera";
  eye->AddComponent<engine::Camera>();
  // The eye hangs from the player at a height of 1.6, so the camera follows the transform given to
  // SetPlayer.
  eye->transform().SetParent(engine::Ref<engine::Transform>(player->transform()), false);
  eye->transform().SetLocalPosition({0, 1.6f, 0});
  Raise(ViewEnum::SetPlayer, engine::Ref<engine::Transform>(player->transform()));
  std::vector<engine::Ref<engine::Transform>> bots;
  for (int i = 0; i < 9; ++i) {
    const auto bot = engine::SceneObject::Create("Bot" + std::to_string(i));
    // Spreads the bots over x from -28 to 28 in steps of 7 and z from 10 to 34 in steps of 3, so
    // no two share a place.
    bot->transform().SetPosition({static_cast<float>(i * 7 - 28), 0, 10.0f + 3.0f * i});
    bots.emplace_back(bot->transform());
    // The flag is true for the first five bots and false for the other four.
    Raise(ViewEnum::AddNpcToRader, List{bots.back(), i < 5});
  }
  const auto kill = [] {
    Raise(ViewEnum::AddKillTips,
          List{std::string("Player"), std::string("Bot3"), true, std::string("AK47"), false});
  };
  kill();
  kill();
  const Vector2 stick{256, 288};
  const Vector2 fire = Centre(*hud, "BtnFireR");
  Vector2 look{800, 450};
  engine::Input::Feed(
      {{Touch{1, TouchPhase::Began, stick, {}}, Touch{2, TouchPhase::Began, look, {}},
        Touch{3, TouchPhase::Began, fire, {}}, Touch{4, TouchPhase::Began, look, {}}},
       {},
       {},
       {},
       {}});
  engine::Runtime::Step();
  std::vector<double> frameMs;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    // Runs from -10 to 9 and repeats every 20 frames, so both dragged fingers get a new position
    // in nearly every frame.
    const float sway = static_cast<float>(frame % 20) - 10.0f;
    look = look + Vector2{sway, 0.0f};
    engine::Input::Feed(
        {{Touch{1, TouchPhase::Moved, stick + Vector2{40.0f + sway, 60.0f}, {}},
          Touch{3, TouchPhase::Stationary, fire, {}}, Touch{4, TouchPhase::Moved, look, {}}},
         {},
         {},
         {},
         {}});
    // Starts after the touches are fed, so the median covers the HUD updates and the step but not
    // the making of the input.
    const auto begin = std::chrono::steady_clock::now();
    if (auto* expan = QM05::GamePanelMediator::GamePanelExpan()) {
      // The count falls from 29 to 1 and is back at 30 on every thirtieth frame; it never reaches
      // 0.
      expan->RefreshMagazine(QM01::WeaponType::Assault, 30 - frame % 30, 90);
      expan->RefresbStar(60.0f);
      expan->ChangeStarColor(frame % 2 == 0);
      // Integer division moves the clock once in 60 frames: 300 up to frame 59, 299 from frame 60,
      // and 250 at frame 3000.
      expan->RefreshGameTime(300 - frame / 60);
    }
    if (auto* expan = QM05::GamePanelMediator::GamePanelExpan())
      expan->ShowNpcHp(bots[2], 0.8f, "Bot2", true);
    Raise(ViewEnum::RefreshHp, 0.5f + 0.01f * static_cast<float>(frame % 10));
    Raise(ViewEnum::RefreshRedScore, frame / 60);
    Raise(ViewEnum::RefreshBlueScore, frame / 90);
    if (frame % 60 == 0) kill();
    engine::Runtime::Step();
    frameMs.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
            .count());
  }
  std::sort(frameMs.begin(), frameMs.end());
  // With 3000 samples this is element 1500, the upper of the two middle values; the empty check
  // guards the index.
  state.counters["frame_ms_median"] = frameMs.empty() ? 0.0 : frameMs[frameMs.size() / 2];
  state.counters["kill_rows"] = static_cast<double>(hud->KillTipsList().size());
  // Comes last, after the row count has been read from the panel.
  engine::StaticState::ResetAll();
}
BENCHMARK(BM_HudMatchFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

FPS_BENCHMARK_MAIN()
