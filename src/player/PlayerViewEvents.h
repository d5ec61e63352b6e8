/*
 * Turns members of ViewEnum into compile-time ints, the id type that the player's dispatch helper
 * takes. The values come from the enum itself, so they follow any change to it. Each handler must
 * expect the payload type its raiser sends.
 */
#pragma once
#include "hud/ViewEnum.h"

// The in-match view events the player raises on ViewDispatcher, as ids of the HUD's table. Untyped
// lists travel as std::vector<engine::Payload>.
namespace PlayerViewEvents {

// Carries health as a fraction of the maximum: 100 of 400 hit points sends 0.25.
inline constexpr int RefreshHp = static_cast<int>(QM05::ViewEnum::RefreshHp);
// Carries a list: killer, victim, enemy flag, weapon, headshot flag.
inline constexpr int AddKillTips = static_cast<int>(QM05::ViewEnum::AddKillTips);
inline constexpr int SwitchEquipWeapon = static_cast<int>(QM05::ViewEnum::SwitchEquipWeapon);
inline constexpr int ShowSight = static_cast<int>(QM05::ViewEnum::ShowSight);
inline constexpr int RefreshGrenadeNum = static_cast<int>(QM05::ViewEnum::RefreshGrenadeNum);
inline constexpr int RefreshMedkitNum = static_cast<int>(QM05::ViewEnum::RefreshMedkitNum);
// Carries the forward vector of the enemy who hit.
inline constexpr int AddHitTip = static_cast<int>(QM05::ViewEnum::AddHitTip);
inline constexpr int OpenSupplyAmmoPanel = static_cast<int>(QM05::ViewEnum::OpenSupplyAmmoPanel);
inline constexpr int SetSquat = static_cast<int>(QM05::ViewEnum::SetSquat);
inline constexpr int SwitchWeaponType = static_cast<int>(QM05::ViewEnum::SwitchWeaponType);
inline constexpr int NoMoreGrenade = static_cast<int>(QM05::ViewEnum::NoMoreGrenade);
inline constexpr int NoMoreMedkit = static_cast<int>(QM05::ViewEnum::NoMoreMedkit);
inline constexpr int NoMoreAmmo = static_cast<int>(QM05::ViewEnum::NoMoreAmmo);
inline constexpr int RefreshWeaponType = static_cast<int>(QM05::ViewEnum::RefreshWeaponType);
inline constexpr int ChangeZombieUI = static_cast<int>(QM05::ViewEnum::ChangeZombieUI);

}  // namespace PlayerViewEvents
