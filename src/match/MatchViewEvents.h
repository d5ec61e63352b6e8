#pragma once
#include "hud/ViewEnum.h"

// The in-match view events the match flow raises on ViewDispatcher, as ids of the HUD's table.
namespace MatchViewEvents {

inline constexpr int AddNpcToRader = static_cast<int>(QM05::ViewEnum::AddNpcToRader);
inline constexpr int SetPlayer = static_cast<int>(QM05::ViewEnum::SetPlayer);
inline constexpr int RefreshRedScore = static_cast<int>(QM05::ViewEnum::RefreshRedScore);
inline constexpr int RefreshBlueScore = static_cast<int>(QM05::ViewEnum::RefreshBlueScore);
// PVE kills needed, and the battle royale's survivors out of 50.
inline constexpr int RefreshPveKillNum = static_cast<int>(QM05::ViewEnum::RefreshPveKillNum);
inline constexpr int AddKillTips = static_cast<int>(QM05::ViewEnum::AddKillTips);
inline constexpr int SetGameModeIsPve = static_cast<int>(QM05::ViewEnum::SetGameModeIsPve);
inline constexpr int OpenSwitchWeaponPanle =
    static_cast<int>(QM05::ViewEnum::OpenSwitchWeaponPanle);
inline constexpr int GameOver = static_cast<int>(QM05::ViewEnum::GameOver);
inline constexpr int HideGamePanel = static_cast<int>(QM05::ViewEnum::HideGamePanel);
inline constexpr int WinTip = static_cast<int>(QM05::ViewEnum::WinTip);
inline constexpr int OpenTestWeaponPanle = static_cast<int>(QM05::ViewEnum::OpenTestWeaponPanle);
inline constexpr int LoadingAd = static_cast<int>(QM05::ViewEnum::LoadingAd);

}  // namespace MatchViewEvents
