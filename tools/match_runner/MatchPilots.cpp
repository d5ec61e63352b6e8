/*
 * Sets up a match of the camp modes, loads a map under the HUD and routes each frame to the one
 * pilot the mode needs. All three pilots are built and share one set of touch controls, but a
 * given mode steps only one of them. The calls depend on each other: the set-up names the map,
 * LoadMapUnderHud loads it and returns the HUD, and the MatchPilots constructor takes that HUD for
 * its touches.
 */
#include "MatchPilots.h"

#include <utility>

#include "MatchRunner.h"
#include "engine/core/EngineError.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "hud/GamePanel.h"
#include "menu/PopupWidgets.h"
#include "profile/CmdEnum.h"
#include "profile/GameInfoProxy.h"
#include "profile/PlayerModel.h"
#include "profile/PlayerModelProxy.h"
#include "profile/ZombieMapProxy.h"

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
  // The pilot's touches are passed on here, after its decisions and before the runner steps the
  // engine.
  touches_.Flush();
}

std::string SetUpCampMatch(GameMode mode, int places, const std::string& map) {
  using QM01::CmdEnum;
  using QM01::PopupWidgets;
  auto& info = QM01::GameInfoProxy::Instance();
  info.GameMode = mode;
  info.TeamCampCount = places;
  if (mode == GameMode::BattleGrounds) {
    const auto [name, id] = RoyaleMap(map);
    QM01::PlayerModelProxy::Instance().PlayerModel().SetCurVORXMapId(id);
    PopupWidgets::Send(CmdEnum::GameInfoGameModeToCreateBattleGrounds);
    return name;
  }
  if (mode == GameMode::Zombie) {
    // The map is looked up first: an unknown one fails before anything is set up.
    const int id = ZombieMapId(map);
    PopupWidgets::Send(CmdEnum::GameInfoGameModeToZombieAndCreateZombie);
    PopupWidgets::Send(CmdEnum::ZombieSwitchMap, id);
    // The name is asked for only after the switch command has gone out, so that it reflects the
    // chosen map.
    return QM01::ZombieMapProxy::Instance().GetCurMapName();
  }
  const std::string name = TeamMapName(map);
  PopupWidgets::Send(CmdEnum::GameInfoGameModeToPVPAndCreatePVP);
  return name;
}

engine::Ref<QM05::GamePanel> LoadMapUnderHud(const std::string& map) {
  const auto load = engine::SceneManager::LoadSceneAsync(map);
  // With activation held back, the load is stepped until it reports 0.9; the HUD then opens before
  // the flag is released.
  load->allowSceneActivation = false;
  while (load->progress() < 0.9f) engine::Runtime::Step();
  const engine::Ref<QM05::GamePanel> gameHud = OpenGameHud();
  if (!gameHud) throw engine::EngineError("the HUD's layout did not load");
  load->allowSceneActivation = true;
  while (!load->isDone()) engine::Runtime::Step();
  return gameHud;
}
