#pragma once
#include <functional>
#include <memory>

#include "framework/Singleton.h"
#include "match/GameEntity.h"
#include "match/NpcManager.h"
#include "match/SETTING_BTN.h"
#include "profile/GameMode.h"

// The match controller, made once per run and set up again by every match scene: it builds the
// mode's manager, steps it each frame, runs the clock and its interstitials, the pause, the end of
// the match and, 3 s of game time later, the settlement.
class GameManager : public HxFramework::Singleton<GameManager> {
 public:
  using NpcManagerFactory = std::function<std::shared_ptr<::NpcManager>(::GameMode)>;

  GameManager() = default;

  // A new match of the mode the menu set up; LevelManager calls it when the match scene starts.
  void Init();
  // Builds the mode's manager; a mode whose manager is not written yet gets none.
  void InitGame(::GameMode mode);
  // The frame step; LevelManager calls it each frame.
  void Update();
  // The in-match interstitials and the match clock.
  void GameCountdown();
  void GamePause();
  // Ends the match once; later calls are ignored.
  void GameOver(bool isWin);
  // Whether a revive may be followed by an interstitial; a yes uses up one allowance.
  bool CanShowReviveAD();

  const std::shared_ptr<::NpcManager>& NpcManager() const { return npcManager_; }
  bool IsGameOver() const { return isGameOver_; }
  bool IsGameStart() const { return isGameStart_; }
  void SetIsGameStart(bool value) { isGameStart_ = value; }
  bool IsSettlement() const { return m_IsSettlement; }
  // true announces the settlement to the HUD and releases the fire input.
  void SetIsSettlement(bool value);
  ::GameMode CurGameMode() const { return curGameMode_; }

  // Tests put a stub mode manager in place of the real ones.
  static void SetNpcManagerFactory(NpcManagerFactory factory);

  std::unique_ptr<GameEntity> m_GameEntity;
  // The game time at or after which the clock ticks next; kept across matches.
  float m_ElapsedTime = 0.0f;
  float m_GameOverTime = 0.0f;
  int PvpGameTime = 90;
  int PveGameTime = 60;
  // The score gap of the last clock-out of the run.
  int ScoreGap = 0;
  float LoadingAdCd = 45.0f;
  int ShowAdNum = 0;

 private:
  void OnPauseClosed(SETTING_BTN result);
  void TickClock();
  void ClockOut();
  int PlayerCampScoreGap(bool& isWin) const;
  // The result of every mode but Zombie, PVE and MountainSnipe: win sound, event, bot tuning.
  void SettleOtherModes(bool isWin);

  static NpcManagerFactory& factory();

  std::shared_ptr<::NpcManager> npcManager_;
  bool isGameOver_ = false;
  bool isGameStart_ = false;
  bool m_IsSettlement = false;
  ::GameMode curGameMode_ = ::GameMode::Team;
};
