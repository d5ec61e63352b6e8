#pragma once

// The clock and the revive-interstitial allowance of one match.
class GameEntity {
 public:
  // The match length in seconds.
  explicit GameEntity(int gameTime);

  int GameTime() const { return m_GameTime; }
  // Clamps at 0 and, until the match is over, shows the clock on the HUD.
  void SetGameTime(int value);

  int ShowAdNum = 0;
  int ShowAdCd = 50;
  int MaxShowAdCd = 50;

 private:
  int m_GameTime = 0;
};
