#include "MatchPilots.h"

#include <utility>

#include "MatchRunner.h"
#include "engine/core/EngineError.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "hud/GamePanel.h"

MatchPilots::MatchPilots(GameMode mode, engine::Ref<QM05::GamePanel> gameHud, bool standStill)
    : mode_(mode),
      touches_(std::move(gameHud)),
      camp_(mode == GameMode::Annihilate),
      level_(standStill ? LevelPilot::Plan::StandStill : LevelPilot::Plan::Fight,
             mode == GameMode::MountainSnipe) {
  camp_.SetControls(touches_);
  level_.SetControls(touches_);
  royale_.SetControls(touches_);
}

void MatchPilots::Step(HudFeed& feed, const RunnerHud& hud) {
  if (IsLevelMode(mode_)) {
    level_.Step(feed, hud);
  } else if (mode_ == GameMode::BattleGrounds) {
    royale_.Step(feed, hud);
  } else {
    camp_.Step(feed, hud);
  }
  touches_.Flush();
}

engine::Ref<QM05::GamePanel> LoadMapUnderHud(const std::string& map) {
  const auto load = engine::SceneManager::LoadSceneAsync(map);
  load->allowSceneActivation = false;
  while (load->progress() < 0.9f) engine::Runtime::Step();
  const engine::Ref<QM05::GamePanel> gameHud = OpenGameHud();
  if (!gameHud) throw engine::EngineError("the HUD's layout did not load");
  load->allowSceneActivation = true;
  while (!load->isDone()) engine::Runtime::Step();
  return gameHud;
}
