#pragma once
#include "hud/ViewEnum.h"

// The in-match view events raised by the drops, the projectiles and the mode features, as ids of
// the HUD's table.
namespace EffectsViewEvents {

inline constexpr int AddGrebadeTip = static_cast<int>(QM05::ViewEnum::AddGrebadeTip);
inline constexpr int GetDrowWweapon = static_cast<int>(QM05::ViewEnum::GetDrowWweapon);
inline constexpr int LeaveDrowWweapon = static_cast<int>(QM05::ViewEnum::LeaveDrowWweapon);
inline constexpr int PickUpTestWeapon = static_cast<int>(QM05::ViewEnum::PickUpTestWeapon);
inline constexpr int PickUpBox = static_cast<int>(QM05::ViewEnum::PickUpBox);
inline constexpr int GetProp = static_cast<int>(QM05::ViewEnum::GetProp);

}  // namespace EffectsViewEvents
