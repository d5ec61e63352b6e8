#pragma once

// The in-match view events the NPCs raise on ViewDispatcher, by their HUD ids. Untyped lists
// travel as std::vector<engine::Payload>.
namespace NpcViewEvents {

inline constexpr int RemoveNpcToRader = 1;
inline constexpr int AddKillTips = 7;
inline constexpr int HeadShoot = 13;
inline constexpr int RemovePveSniperTip = 19;

}  // namespace NpcViewEvents
