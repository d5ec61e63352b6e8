#pragma once

// The in-match view events the match flow raises on ViewDispatcher, by their HUD ids.
namespace MatchViewEvents {

inline constexpr int AddNpcToRader = 0;
inline constexpr int SetPlayer = 2;
inline constexpr int RefreshRedScore = 4;
inline constexpr int RefreshBlueScore = 5;
// PVE kills needed, and the battle royale's survivors out of 50.
inline constexpr int RefreshPveKillNum = 6;
inline constexpr int AddKillTips = 7;
inline constexpr int SetGameModeIsPve = 8;
inline constexpr int OpenSwitchWeaponPanle = 9;
inline constexpr int GameOver = 12;
inline constexpr int HideGamePanel = 20;
inline constexpr int WinTip = 26;
inline constexpr int OpenTestWeaponPanle = 31;
inline constexpr int LoadingAd = 36;

}  // namespace MatchViewEvents
