// What the libraries below the match learn of it when it loads: the match state that the profile
// and the bodies ask, the match systems, the run's command managers and the loadout hook.
#include <memory>
#include <string>

#include "framework/ecs/SystemManager.h"
#include "framework/mvc/CmdManagerBase.h"
#include "framework/mvc/HxMVCApplication.h"
#include "match/GameAudioControl.h"
#include "match/GameManager.h"
#include "match/GameOverSystem.h"
#include "match/KillRecordSystem.h"
#include "player/cmd/CmdManager.h"
#include "player/weapons/PlayerWeapons.h"
#include "profile/MatchState.h"
#include "profile/WeaponProxy.h"

namespace {

class RunningMatch : public QM01::MatchState {
 public:
  bool IsGameOver() const override { return GameManager::Instance().IsGameOver(); }
  ::GameMode CurGameMode() const override { return GameManager::Instance().CurGameMode(); }
  void SetIsGameStart(bool value) override { GameManager::Instance().SetIsGameStart(value); }
  void GamePause() override { GameManager::Instance().GamePause(); }
  void PlaySound(const std::string& soundName, float volume) override {
    GameAudioControl::PlaySound(soundName, volume);
  }
  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume) override {
    GameAudioControl::PlaySound(clip, volume);
  }
  std::shared_ptr<engine::AudioClip> GetSound(const std::string& soundName) override {
    return GameAudioControl::GetSound(soundName);
  }
  void AddToAudioList(const engine::Ref<engine::AudioSource>& source) override {
    GameAudioControl::AddToAudioList(source);
  }
};

RunningMatch runningMatch;

const bool kHooksSet = [] {
  QM01::MatchState::Install(runningMatch);
  // GameOverSystem first, then KillRecordSystem.
  HxFramework::ECS::SystemManager::SetMatchSystems([](HxFramework::ECS::SystemManager& manager) {
    manager.AddSystem(std::make_shared<GameOverSystem>());
    manager.AddSystem(std::make_shared<KillRecordSystem>());
  });
  // The in-match CmdManager, whose Init builds the in-match commands and then the menu's
  // QM01::CmdManager.
  HxFramework::MVC::HxMVCApplication::SetCommandSetup(
      [] { HxFramework::MVC::CmdManagerBase::Create<::CmdManager>(); });
  // A new loadout: the player's first weapon is chosen again at the next match.
  QM01::WeaponProxy::SetLoadoutChangedHook([] { PlayerWeapons::firstWeapon = -1; });
  return true;
}();

}  // namespace
