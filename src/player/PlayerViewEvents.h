#pragma once

// The in-match view events the player raises on ViewDispatcher, by their HUD ids. Untyped lists
// travel as std::vector<engine::Payload>.
namespace PlayerViewEvents {

inline constexpr int RefreshHp = 3;
inline constexpr int AddKillTips = 7;
inline constexpr int SwitchEquipWeapon = 10;
inline constexpr int ShowSight = 11;
inline constexpr int RefreshGrenadeNum = 14;
inline constexpr int RefreshMedkitNum = 15;
inline constexpr int AddHitTip = 17;
inline constexpr int SetSquat = 24;
inline constexpr int SwitchWeaponType = 25;
inline constexpr int NoMoreGrenade = 27;
inline constexpr int NoMoreMedkit = 28;
inline constexpr int RefreshWeaponType = 30;
inline constexpr int ChangeZombieUI = 32;

}  // namespace PlayerViewEvents
