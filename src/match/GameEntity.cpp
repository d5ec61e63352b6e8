/*
 * Sets up a match's clock and spaces its revive interstitials over the match length.
 */
#include "match/GameEntity.h"

#include <algorithm>

#include "hud/GamePanelMediator.h"
#include "match/GameManager.h"

namespace {

// Revive interstitials by whole minutes of match length.
int ReviveAdsFor(int minutes) {
  switch (minutes) {
    case 2:
    case 3:
      return 1;
    case 4:
      return 2;
    case 5:
      return 3;
    default:
      return 0;
  }
}

}  // namespace

GameEntity::GameEntity(int gameTime) {
  SetGameTime(gameTime);
  ShowAdNum = ReviveAdsFor(GameTime() / 60);
  // Integer division: 300 s gives 3 interstitials and a wait of 300 / 4 - 10 = 65 s; 120 s gives 1
  // and 50 s.
  ShowAdCd = MaxShowAdCd = GameTime() / (ShowAdNum + 1) - 10;
}

void GameEntity::SetGameTime(int value) {
  m_GameTime = std::max(value, 0);
  if (GameManager::Instance().IsGameOver()) return;
  if (QM05::GamePanelExpan* hud = QM05::GamePanelMediator::GamePanelExpan()) {
    hud->RefreshGameTime(m_GameTime);
  }
}
