/*
 * Takes a downed player through two timers. PlayerReviveCountDown runs the first in fractions of a
 * second; when SetCurPlayerReviveTime gets 0 or less it revives the player and opens the weapon
 * window, directly or after an interstitial. SwitchWeaponCountDown then runs the second in whole
 * steps. Both setters update the HUD only while the match is on, but store the value regardless.
 */
#include "match/PlayerRevive.h"

#include "engine/core/Payload.h"
#include "engine/core/Time.h"
#include "framework/ViewDispatcher.h"
#include "hud/GamePanelExpan.h"
#include "hud/GamePanelMediator.h"
#include "match/GameManager.h"
#include "match/MatchViewEvents.h"
#include "player/body/FPSPlayer.h"
#include "sdk/SDKMgr.h"

void PlayerRevive::PlayerReviveCountDown() {
  if (!FPSPlayer::Instance || FPSPlayer::Instance->hitPoints() >= 1.0f) return;
  // A stored time of 0 or below means no countdown is running, so the first frame down loads the
  // full time and later frames subtract from it.
  if (m_CurPlayerReviveTime <= 0.0f) {
    SetCurPlayerReviveTime(m_PlayerReviveTime);
  } else {
    SetCurPlayerReviveTime(m_CurPlayerReviveTime - engine::Time::deltaTime());
  }
}

void PlayerRevive::SetCurPlayerReviveTime(float value) {
  if (value <= 0.0f) {
    const engine::Ref<engine::Transform> point =
        hooks_.nextPoint ? hooks_.nextPoint() : engine::Ref<engine::Transform>();
    if (FPSPlayer::Instance && point) FPSPlayer::Instance->Revive(point);
    if (GameManager::Instance().CanShowReviveAD()) {
      HxSDK::SDKMgr::Instance()->ShowInterstitial(
          "GamePanel",
          [owner = hooks_.owner, this] {
            // The lambda holds a bare `this`, so the owner must be locked before any member is
            // touched.
            if (owner.lock()) OpenSwitchWeaponPanel();
          },
          true, 1.0f);
    } else {
      OpenSwitchWeaponPanel();
    }
  }
  if (!Over()) {
    if (QM05::GamePanelExpan* hud = QM05::GamePanelMediator::GamePanelExpan()) {
      // The HUD gets the share left: 1.5 s of 3 s is 0.5.
      hud->ShowReviveTime(value / m_PlayerReviveTime);
    }
  }
  m_CurPlayerReviveTime = value;
}

void PlayerRevive::OpenSwitchWeaponPanel() {
  SetCurPlayerSwitchWeaponTime(m_PlayerSwitchWeaponTime);
  m_SwitchWeaponForTiming = engine::Time::time();
  if (offersTrialWeapon) {
    HxFramework::MVC::ViewDispatcher::Instance().Dispatch(MatchViewEvents::OpenTestWeaponPanle,
                                                          engine::Payload(true));
  } else {
    HxFramework::MVC::ViewDispatcher::Instance().Dispatch(MatchViewEvents::OpenSwitchWeaponPanle);
  }
  if (FPSPlayer::Instance) FPSPlayer::Instance->isReviveOver = false;
}

void PlayerRevive::SwitchWeaponCountDown() {
  if (m_CurPlayerSwitchWeaponTime <= 0 || engine::Time::time() - m_SwitchWeaponForTiming < 1.0f) {
    return;
  }
  // Restarting from the current time allows one step per call, so a 3 s stall costs one step, not
  // three.
  m_SwitchWeaponForTiming = engine::Time::time();
  SetCurPlayerSwitchWeaponTime(m_CurPlayerSwitchWeaponTime - 1);
}

void PlayerRevive::SetCurPlayerSwitchWeaponTime(int value) {
  if (!Over()) {
    if (QM05::GamePanelExpan* hud = QM05::GamePanelMediator::GamePanelExpan()) {
      hud->SwitchWeaponCountDown(value);
    }
  }
  m_CurPlayerSwitchWeaponTime = value;
}
