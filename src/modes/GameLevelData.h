#pragma once

namespace QM01 {

// A scored PVE level or mountain-snipe chapter: what the match counted, the stars, the coin lines
// and the fragments it earned.
struct GameLevelData {
  // The PVE level id, or the mountain-snipe chapter id.
  int CurrentLevelId = 0;
  bool IsLevelWin = false;
  int KillNumber = 0;
  int HeadKillNumber = 0;
  int EnemyNumber = 0;
  // Seconds played; the match clock runs on below zero, so this can pass 60.
  int ClearanceTime = 0;
  int GetStartNum = 0;
  // The four lines plus the base 100.
  int GetCoinNum = 0;
  int GetKillCoinNum = 0;
  int GetHeadKillCoinNum = 0;
  int GetTimeCoinNum = 0;
  int GetWinCoinNum = 0;
  int GetFragmentNumber = 0;
  // PVE: the level had been passed fewer than twice before this result.
  bool IsFirstComplete = false;
};

}  // namespace QM01
