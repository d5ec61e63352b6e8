/*
 * Carries a match from set-up to settlement. Init resets the flags, then builds the clock and the
 * mode's manager; Update steps both until isGameOver_ is set. When time runs out the result is not
 * applied directly: it goes to the mode manager's GameOver, and this class's own GameOver does the
 * recording, the bot tuning and the win tip once it is called with the result. Update then waits
 * kSettlementDelay before announcing the settlement. The manager may be null, so the code here
 * tests it before use.
 */
#include "match/GameManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "data/UIUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "framework/ViewDispatcher.h"
#include "framework/ViewInteractionDispacher.h"
#include "framework/ui/ZRCommonUIData.h"
#include "match/AnnihilateNpcManager.h"
#include "match/BattleRoyaleNpcManager.h"
#include "match/GameAudioControl.h"
#include "match/ICampScore.h"
#include "match/IDifferentialRatio.h"
#include "match/KnifeNpcManager.h"
#include "match/MatchHooks.h"
#include "match/MatchViewEvents.h"
#include "match/MountainSnipeNpcManager.h"
#include "match/OPEN_SETTING_POS.h"
#include "match/PveNpcManager.h"
#include "match/PvpNpcManager.h"
#include "match/SnipeNpcManager.h"
#include "match/SoloNpcManager.h"
#include "match/ZombieNpcManager.h"
#include "npc/AIConfig.h"
#include "player/cmd/InputControl.h"
#include "profile/GameInfoProxy.h"
#include "profile/PVPCamp.h"
#include "profile/PVPInfoModel.h"
#include "profile/Saturating.h"
#include "sdk/SDKMgr.h"

namespace {

// In-match view events and the pause panel's route.
constexpr int kOpenSettingPanel = 10;

constexpr float kLoadingAdInterval = 45.0f;
constexpr float kSettlementDelay = 3.0f;
constexpr float kMinDeviation = 0.05f;
constexpr float kMaxDeviation = 5.0f;

void RaiseView(int id) { HxFramework::MVC::ViewDispatcher::Instance().Dispatch(id); }

bool IsPveMode(GameMode mode) { return mode == GameMode::PVE || mode == GameMode::MountainSnipe; }

bool IsCampMode(GameMode mode) {
  return mode == GameMode::Team || mode == GameMode::Knife || mode == GameMode::Sniper ||
         mode == GameMode::Annihilate;
}

// One of the saved bot-accuracy divisors.
struct Deviation {
  // Plain function pointers let the table below be constexpr and let one Tune serve every saved
  // value.
  float (*read)();
  void (*write)(float);
};

constexpr Deviation kPvpDeviation{&AIConfig::PvpShootDeviation, &AIConfig::SetPvpShootDeviation};
constexpr Deviation kKnifeDeviation{&AIConfig::KnifeShootDeviation,
                                    &AIConfig::SetKnifeShootDeviation};
constexpr Deviation kSnipeDeviation{&AIConfig::SnipeShootDeviation,
                                    &AIConfig::SetSnipeShootDeviation};
constexpr Deviation kSoloDeviation{&AIConfig::SoloShootDeviation, &AIConfig::SetSoloShootDeviation};
constexpr Deviation kAnnihilateDeviation{&AIConfig::AnnihilateShootDeviation,
                                         &AIConfig::SetAnnihilateShootDeviation};
constexpr Deviation kZombieDeviation{&AIConfig::ZombieShootDeviation,
                                     &AIConfig::SetZombieShootDeviation};

// A divisor of 0 makes the bots' damage infinite and an unbounded one makes them harmless; a run
// of wins or losses must not walk the saved value there.
void Tune(const Deviation& deviation, const std::function<float(float)>& change) {
  // The clamp applies to the new value, so 0.06 divided by 3 is saved as 0.05, not 0.02.
  deviation.write(std::clamp(change(deviation.read()), kMinDeviation, kMaxDeviation));
}

// After a win the bots get deadlier by the margin b (0 to 1); after a close loss weaker.
void TuneByScores(const Deviation& deviation, float b, bool isWin, int scoreGap) {
  if (isWin) {
    // A margin of 0 leaves the value as it is, 0.5 halves it and 1 divides it by 3.
    Tune(deviation, [b](float d) { return d / (2.0f * b + 1.0f); });
  } else if (scoreGap <= 2) {
    // Even a margin of 0 doubles the value, and 0.5 triples it. A loss by more than 2 points
    // changes nothing.
    Tune(deviation, [b](float d) { return d * (2.0f * b + 2.0f); });
  }
}

struct Scores {
  int red = 0;
  int blue = 0;
  int win = 0;
};

Scores ScoresOf(const NpcManager* manager) {
  // The cast gives null both for a null manager and for a mode without camp scores; all three
  // scores are then 0.
  const auto* camp = dynamic_cast<const ICampScore*>(manager);
  if (!camp) return {};
  return {camp->RedScore(), camp->BlueScore(), camp->WinScore()};
}

// The share of the winning score by which the match was decided, 0 to 1.
float MarginOf(const Scores& s) {
  // Guards the division below and covers modes without camp scores.
  if (s.win <= 0) return 0.0f;
  // A lead of 40% of the winning score already counts as the full margin: with 50 to win, 50 to 40
  // gives 10 / 20 = 0.5, and 50 to 30 gives 1.
  return engine::Mathf::Clamp01(static_cast<float>(std::abs(s.red - s.blue)) /
                                (static_cast<float>(s.win) * 0.4f));
}

std::shared_ptr<QM01::PVPPlayerInfoModel> PlayerInfo() {
  const auto& pvp = QM01::GameInfoProxy::Instance().PVPInfo;
  return pvp ? pvp->PlayerInfo : nullptr;
}

void SetPlayerWin(bool isWin) {
  if (const auto player = PlayerInfo()) player->SetIsWin(isWin);
}

void RecordClearance(const std::shared_ptr<QM01::PVEInfoModel>& info, int secondsUsed, bool isWin) {
  if (info) {
    info->ClearanceTime = secondsUsed;
    info->IsClearance = isWin;
  }
  // The event is sent even when there is no level info to write to.
  HxSDK::SDKMgr::Instance()->Event(isWin ? "PVELevelWin" : "PVELevelLost");
}

// A replay is a new match: the roster's counts and the level's kills start again from zero, or
// the replayed match would settle and pay on both matches' kills.
void ResetMatchCounts() {
  auto& info = QM01::GameInfoProxy::Instance();
  if (info.PVPInfo) {
    for (const auto& row : info.PVPInfo->PVPList) {
      row->SetKillNumber(0);
      row->SetDieNumber(0);
    }
  }
  // Both levels are cleared whatever the mode; one that is not set is skipped.
  for (const auto& level : {info.PVEInfo, info.MountainSnipeInfo}) {
    if (!level) continue;
    level->KillNumber = 0;
    level->HeadKillNumber = 0;
  }
}

// The mode managers join here as they are written.
std::shared_ptr<NpcManager> MakeModeManager(GameMode mode) {
  if (mode == GameMode::Team) return NpcManager::Create<PvpNpcManager>();
  if (mode == GameMode::Zombie) return NpcManager::Create<ZombieNpcManager>();
  if (mode == GameMode::Knife) return NpcManager::Create<KnifeNpcManager>();
  if (mode == GameMode::Sniper) return NpcManager::Create<SnipeNpcManager>();
  if (mode == GameMode::Personal) return NpcManager::Create<SoloNpcManager>();
  if (mode == GameMode::Annihilate) return NpcManager::Create<AnnihilateNpcManager>();
  if (mode == GameMode::PVE) return NpcManager::Create<PveNpcManager>();
  if (mode == GameMode::MountainSnipe) return NpcManager::Create<MountainSnipeNpcManager>();
  if (mode == GameMode::BattleGrounds) return NpcManager::Create<BattleRoyaleNpcManager>();
  engine::Log::Warning("no mode manager for " +
                       std::string(engine::EnumNames<GameMode>::Name(mode)));
  return nullptr;
}

}  // namespace

void GameManager::Init() {
  SetIsSettlement(false);
  // Has to be cleared before the GameEntity is made: its constructor sets the clock, and
  // SetGameTime leaves the HUD alone while the last match still counts as over.
  isGameOver_ = false;
  curGameMode_ = QM01::GameInfoProxy::Instance().GameMode;
  const int minutes = QM01::PVPInfoModel::PvpGameMin();
  PvpGameTime = minutes * 60;
  LoadingAdCd = kLoadingAdInterval;
  // One loading interstitial fewer than the match has minutes: a 3-minute match gets 2, at least
  // 45 s apart.
  ShowAdNum = minutes - 1;
  isGameStart_ = false;
  if (IsPveMode(curGameMode_)) {
    m_GameEntity = std::make_unique<GameEntity>(PveGameTime);
    ShowAdNum = 0;
  } else {
    m_GameEntity = std::make_unique<GameEntity>(PvpGameTime);
  }
  // The mode and the clock are set by now, so they already belong to the new match while its
  // manager is being created.
  InitGame(curGameMode_);
  if (curGameMode_ == GameMode::Team) {
    // Only Team matches are counted. The number is raised first, so the report carries the new
    // match's number, and the saturating add keeps it from overflowing.
    UIUtil::SetPVPNum(QM01::SaturatingAdd(UIUtil::PVPNum(), 1));
    HxSDK::SDKMgr::Instance()->LevelStarted(UIUtil::PVPNum());
  }
  // The battle royale's clock waits for the player to land.
  isGameStart_ = curGameMode_ != GameMode::BattleGrounds;
}

void GameManager::InitGame(::GameMode mode) {
  // A set factory has the last word: if it returns null there is no fallback to the real manager.
  npcManager_ = factory() ? factory()(mode) : MakeModeManager(mode);
}

void GameManager::Update() {
  if (!isGameOver_) {
    // The manager's step can end the match, which is why GameCountdown tests isGameOver_ again.
    if (npcManager_) npcManager_->FrameFun();
    GameCountdown();
  }
  // m_IsSettlement makes this happen once per match. A match over at 100.0 is settled on the first
  // frame at 103.0 or later.
  if (isGameOver_ && !m_IsSettlement && engine::Time::time() - m_GameOverTime >= kSettlementDelay) {
    SetIsSettlement(true);
  }
}

void GameManager::GameCountdown() {
  if (isGameOver_ || !isGameStart_) return;
  // This wait runs on frame time, apart from the whole-second clock below, and stops once the
  // allowance is used up.
  if (ShowAdNum > 0) {
    if (LoadingAdCd <= 0.0f) {
      RaiseView(MatchViewEvents::LoadingAd);
      LoadingAdCd = kLoadingAdInterval;
      --ShowAdNum;
    } else {
      LoadingAdCd -= engine::Time::deltaTime();
    }
  }
  if (engine::Time::time() >= m_ElapsedTime) TickClock();
}

// One tick per whole second of game time: the next tick waits for the next whole second even
// when this frame's time is itself a whole number.
void GameManager::TickClock() {
  // At 12.4 the next tick is due at 13.0, and at exactly 13.0 it is due at 14.0. A frame that
  // skips several seconds still takes only one off the clock.
  m_ElapsedTime = std::floor(engine::Time::time()) + 1.0f;
  GameEntity& entity = *m_GameEntity;
  entity.SetGameTime(entity.GameTime() - 1);
  // Counts match seconds and may pass below 0, which leaves the interstitial available until
  // CanShowReviveAD takes it.
  if (entity.ShowAdNum > 0) --entity.ShowAdCd;
  // Zombie is settled here because ClockOut has no branch for it: lasting until the clock runs out
  // is a win.
  if (curGameMode_ == GameMode::Zombie && entity.GameTime() == 0 && npcManager_) {
    npcManager_->GameOver(true);
  }
  if (entity.GameTime() > 0) return;
  // The clock stays at 0, so this is called again on each later tick until the match is marked as
  // over.
  ClockOut();
}

void GameManager::ClockOut() {
  if (!npcManager_) return;
  if (IsCampMode(curGameMode_)) {
    bool isWin = false;
    // Stored before the manager is told, because SettleOtherModes reads ScoreGap to judge whether
    // a loss was close.
    ScoreGap = PlayerCampScoreGap(isWin);
    npcManager_->GameOver(isWin);
  } else if (curGameMode_ == GameMode::Personal || curGameMode_ == GameMode::BattleGrounds) {
    // Still being in the match when time runs out counts as a win in these two modes. PVE and
    // MountainSnipe get no result from this method.
    npcManager_->GameOver(true);
  }
}

// A tie is a win for either camp.
int GameManager::PlayerCampScoreGap(bool& isWin) const {
  const Scores s = ScoresOf(npcManager_.get());
  const auto player = PlayerInfo();
  // Without player info the player is taken to be on the red side.
  const bool blue = player && player->Camp == PVPCamp::BLUE;
  isWin = blue ? s.blue >= s.red : s.red >= s.blue;
  return std::abs(s.blue - s.red);
}

void GameManager::GamePause() {
  // A zero frame time means the game is already stopped, so a second pause request does not open
  // another panel.
  if (isGameOver_ || engine::Time::deltaTime() == 0.0f) return;
  OPEN_SETTING_POS position = OPEN_SETTING_POS::PVP;
  if (IsPveMode(curGameMode_)) {
    // Only the PVE modes stop time; in the others the match runs on behind the panel.
    engine::Time::SetTimeScale(0.0f);
    position = OPEN_SETTING_POS::PVE;
  }
  auto data = ZRCommonUIData<OPEN_SETTING_POS, SETTING_BTN>::Create(
      position, [](SETTING_BTN result) { GameManager::Instance().OnPauseClosed(result); });
  HxFramework::MVC::ViewInteractionDispacher::Instance().Dispatch(
      kOpenSettingPanel, engine::Payload(std::shared_ptr<engine::PanelData>(std::move(data))));
}

void GameManager::OnPauseClosed(SETTING_BTN result) {
  // Done first for every button, since a time scale left at 0 would freeze whatever follows. For
  // modes that never stopped time it changes nothing.
  engine::Time::SetTimeScale(1.0f);
  const MatchHooks& hooks = MatchHooks::Current();
  switch (result) {
    case SETTING_BTN::Home:
      HxSDK::SDKMgr::Instance()->ShowInterstitial(
          "GamePanel",
          [] {
            // Leaving the match is left to the interstitial's callback, so the panel stays up
            // until that is called.
            RaiseView(MatchViewEvents::HideGamePanel);
            if (MatchHooks::Current().returnToMenu) MatchHooks::Current().returnToMenu();
          },
          false, 1.0f);
      break;
    case SETTING_BTN::Replay:
      RaiseView(MatchViewEvents::HideGamePanel);
      // Must happen before the scene is loaded again, so that the new match starts from cleared
      // counts.
      ResetMatchCounts();
      engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
      if (hooks.openGamePanel) hooks.openGamePanel();
      break;
    case SETTING_BTN::Continue:
      break;
  }
}

void GameManager::GameOver(bool isWin) {
  if (isGameOver_) return;
  m_GameOverTime = engine::Time::time();
  auto& info = QM01::GameInfoProxy::Instance();
  switch (curGameMode_) {
    case GameMode::Zombie:
      SetPlayerWin(isWin);
      HxFramework::MVC::ViewDispatcher::Instance().Dispatch(MatchViewEvents::WinTip,
                                                            engine::Payload(isWin));
      // Works without scores, unlike TuneByScores: a saved 1.0 becomes 0.5 after a win and 2.0
      // after a loss.
      Tune(kZombieDeviation, [isWin](float d) { return isWin ? d * 0.5f : d * 2.0f; });
      isGameOver_ = true;
      // This branch has already sent its own win tip, so it must not reach the shared one below.
      return;
    case GameMode::MountainSnipe:
      // The time used is the full length less what is left: 60 s with 22 s on the clock gives 38.
      RecordClearance(info.MountainSnipeInfo, PveGameTime - m_GameEntity->GameTime(), isWin);
      break;
    case GameMode::PVE:
      RecordClearance(info.PVEInfo, PveGameTime - m_GameEntity->GameTime(), isWin);
      break;
    default:
      SetPlayerWin(isWin);
      SettleOtherModes(isWin);
      break;
  }
  HxFramework::MVC::ViewDispatcher::Instance().Dispatch(MatchViewEvents::WinTip,
                                                        engine::Payload(isWin));
  isGameOver_ = true;
}

void GameManager::SettleOtherModes(bool isWin) {
  const Scores scores = ScoresOf(npcManager_.get());
  // On a tie the "ctwin" sound is chosen, although the clock-out counts a tie as a win for either
  // camp.
  const char* winSound = scores.red > scores.blue ? "terwin" : "ctwin";
  switch (curGameMode_) {
    case GameMode::Team:
      GameAudioControl::PlaySound(winSound, 1.0f);
      HxSDK::SDKMgr::Instance()->Event(isWin ? "PVPMapWin" : "PVPMapLost");
      TuneByScores(kPvpDeviation, MarginOf(scores), isWin, ScoreGap);
      break;
    case GameMode::Knife:
      GameAudioControl::PlaySound(winSound, 1.0f);
      TuneByScores(kKnifeDeviation, MarginOf(scores), isWin, ScoreGap);
      break;
    case GameMode::Sniper:
      GameAudioControl::PlaySound(winSound, 1.0f);
      TuneByScores(kSnipeDeviation, MarginOf(scores), isWin, ScoreGap);
      break;
    case GameMode::Annihilate:
      TuneByScores(kAnnihilateDeviation, MarginOf(scores), isWin, ScoreGap);
      break;
    case GameMode::Personal: {
      const auto* solo = dynamic_cast<const IDifferentialRatio*>(npcManager_.get());
      // Clamping to 0..1 keeps the win divisor between 1 and 3. A manager without the interface
      // counts as a margin of 0.
      const float b = solo ? engine::Mathf::Clamp01(solo->GetDifferentialRatio()) : 0.0f;
      TuneByScores(kSoloDeviation, b, isWin, ScoreGap);
      break;
    }
    case GameMode::BattleGrounds:
      // Shares the saved value with Personal, so results in either mode shift the bots' accuracy
      // in both. The factor is fixed, so a win followed by a loss cancels out unless the clamp
      // steps in.
      Tune(kSoloDeviation, [isWin](float d) { return isWin ? d / 1.7f : d * 1.7f; });
      break;
    default:
      break;
  }
}

bool GameManager::CanShowReviveAD() {
  if (!m_GameEntity || m_GameEntity->ShowAdCd > 0) return false;
  --m_GameEntity->ShowAdNum;
  // The full wait starts again after each yes. TickClock stops lowering it once ShowAdNum is 0, so
  // in a 300 s match the third yes leaves it standing at 65 and later calls get a no.
  m_GameEntity->ShowAdCd = m_GameEntity->MaxShowAdCd;
  return true;
}

void GameManager::SetIsSettlement(bool value) {
  if (value) {
    RaiseView(MatchViewEvents::GameOver);
    if (InputControl::Instance) {
      // Both flags are dropped so that a trigger held at the end of the match does not keep
      // firing.
      InputControl::Instance->fireHold = false;
      InputControl::Instance->fireTouch = false;
    }
  }
  // Set after the announcement, so code reacting to that event still reads the old value.
  m_IsSettlement = value;
}

void GameManager::SetNpcManagerFactory(NpcManagerFactory made) { factory() = std::move(made); }

GameManager::NpcManagerFactory& GameManager::factory() {
  static NpcManagerFactory made;
  // Registered once; the callback empties the factory so that a stub does not outlive a reset of
  // the static state.
  static const bool registered =
      (engine::StaticState::Register([] { made = NpcManagerFactory(); }), true);
  (void)registered;
  return made;
}
