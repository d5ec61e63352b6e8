#include "MatchPlay.h"

#include "MatchPilots.h"
#include "app/boot/GameBoot.h"
#include "engine/core/Time.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PanelManager.h"
#include "hud/GamePanel.h"
#include "profile/GameInfoProxy.h"
#include "profile/PlayerModelProxy.h"

namespace {

// Longer than any mode's clock with its plane ride and its settling; a level has its own limits.
constexpr float kMatchMaxSeconds = 900.0f;
// A revive offer nobody answers holds game time still: frames are capped too.
constexpr int kMatchMaxFrames = 120 * static_cast<int>(kMatchMaxSeconds);

bool InMatch() {
  const std::string& scene = engine::SceneManager::GetActiveScene().name;
  return scene != "Boot" && scene != "UIScene" && engine::PanelManager::IsOpen<QM05::GamePanel>();
}

}  // namespace

void MatchPlay::Listen() {
  feed_ = std::make_unique<HudFeed>(QM01::PlayerModelProxy::Instance().PlayerModel().CurName());
  if (!hud_) {
    const auto reader = engine::SceneObject::Create("RunnerHud");
    engine::DontDestroyOnLoad(reader);
    hud_ = reader->AddComponent<RunnerHud>();
  }
}

void MatchPlay::Play(const Frame& frame, ReviveAnswer::Choice revive, int waitFrames) {
  if (!feed_) Listen();
  for (int i = 0; i < waitFrames && !InMatch(); ++i) frame();
  if (!InMatch())
    throw Failure{"no match started within " + std::to_string(waitFrames) + " frames (scene " +
                  engine::SceneManager::GetActiveScene().name + ")"};
  // The revive answer stands in for the ad layer while it lives: only for the match.
  const auto answerer = engine::SceneObject::Create("ReviveAnswer");
  engine::DontDestroyOnLoad(answerer);
  answerer->AddComponent<ReviveAnswer>()->Listen(revive);
  try {
    PlayToResult(frame);
  } catch (...) {
    engine::DestroyImmediate(answerer);
    GameBoot::RegisterAdLayer();
    throw;
  }
  engine::DestroyImmediate(answerer);
  GameBoot::RegisterAdLayer();
  const bool settled = feed_->settled;
  lastResult_ = feed_->isWin;
  Listen();
  if (!settled)
    throw Failure{"the match did not reach its result in " +
                  std::to_string(static_cast<int>(kMatchMaxSeconds)) + " s of game time"};
}

void MatchPlay::PlayToResult(const Frame& frame) {
  const engine::Ref<QM05::GamePanel> gamePanel = engine::PanelManager::Get<QM05::GamePanel>();
  MatchPilots pilots(QM01::GameInfoProxy::Instance().GameMode, gamePanel);
  const float start = engine::Time::time();
  for (int frames = 0; !feed_->settled && engine::Time::time() - start < kMatchMaxSeconds &&
                       frames < kMatchMaxFrames && InMatch();
       ++frames) {
    pilots.Step(*feed_, *hud_);
    frame();
  }
}
