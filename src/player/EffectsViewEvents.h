#pragma once

// The in-match view events raised by the drops, the projectiles and the mode features, by their
// HUD ids.
namespace EffectsViewEvents {

inline constexpr int AddGrebadeTip = 16;
inline constexpr int GetDrowWweapon = 22;
inline constexpr int LeaveDrowWweapon = 23;
inline constexpr int PickUpTestWeapon = 33;
inline constexpr int PickUpBox = 34;
inline constexpr int GetProp = 35;

}  // namespace EffectsViewEvents
