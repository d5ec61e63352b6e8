#pragma once
#include "hud/ViewEnum.h"

// The in-match view events the NPCs raise on ViewDispatcher, as ids of the HUD's table. Untyped
// lists travel as std::vector<engine::Payload>.
namespace NpcViewEvents {

inline constexpr int RemoveNpcToRader = static_cast<int>(QM05::ViewEnum::RemoveNpcToRader);
inline constexpr int AddKillTips = static_cast<int>(QM05::ViewEnum::AddKillTips);
inline constexpr int HeadShoot = static_cast<int>(QM05::ViewEnum::HeadShoot);
inline constexpr int AddPveSniperTip = static_cast<int>(QM05::ViewEnum::AddPveSniperTip);
inline constexpr int RemovePveSniperTip = static_cast<int>(QM05::ViewEnum::RemovePveSniperTip);

}  // namespace NpcViewEvents
